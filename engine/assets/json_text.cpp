#include "engine/assets/json_text.h"

#include <nlohmann/json.hpp>

namespace carom {

namespace {

unsigned char byteAt(std::string_view text, std::size_t i) { return static_cast<unsigned char>(text[i]); }

// The length of the UTF-8 sequence that starts `text`, or 0 when its first bytes are not one
// (a stray continuation byte, an overlong form, a surrogate, a code point past U+10FFFF, a cut).
std::size_t sequenceLength(std::string_view text) {
    const unsigned char lead = byteAt(text, 0);
    const std::size_t length = lead < 0x80                    ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || length > text.size()) return 0;
    // The second byte's range is narrower after these leads; every other byte is 0x80 to 0xBF.
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char b = byteAt(text, i);
        if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF)) return 0;
    }
    return length;
}

void appendHex(std::string& out, unsigned value, int digits) {
    static const char kDigits[] = "0123456789abcdef";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
}

// A control character (C0, DEL or C1) by its code point.
void appendControl(std::string& out, unsigned code) {
    switch (code) {
        case '\n':
            out += "\\n";
            return;
        case '\t':
            out += "\\t";
            return;
        case '\r':
            out += "\\r";
            return;
        default:
            out += "\\u";
            appendHex(out, code, 4);
    }
}

std::string escapeText(std::string_view text, bool quoting) {
    std::string out;
    out.reserve(text.size() + 2);
    if (quoting) out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = sequenceLength(text.substr(i));
        const unsigned char lead = byteAt(text, i);
        if (length == 0) {
            out += "\\x";
            appendHex(out, lead, 2);
            ++i;
            continue;
        }
        // U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F; some terminals obey them.
        const bool c1 = lead == 0xC2 && byteAt(text, i + 1) <= 0x9F;
        if (c1) {
            appendControl(out, byteAt(text, i + 1));
        } else if (length == 1 && (lead < 0x20 || lead == 0x7F)) {
            appendControl(out, lead);
        } else {
            if (quoting && (lead == '"' || lead == '\\')) out += '\\';
            out.append(text.substr(i, length));
        }
        i += length;
    }
    if (quoting) out += '"';
    return out;
}

}  // namespace

std::string quote(std::string_view text) { return escapeText(text, true); }

std::string escaped(std::string_view text) { return escapeText(text, false); }

std::string jsonText(const nlohmann::json& value) {
    // The JSON writer escapes quotes and C0 controls itself; DEL and C1 it leaves as they are.
    return escaped(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::string describeJson(const nlohmann::json& value) {
    if (value.is_array()) return "array of " + std::to_string(value.size());
    if (value.is_number()) return "number";
    return value.type_name();
}

std::optional<nlohmann::json> parseJson(const std::string& text, std::string& error) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // A syntax error (with its line and column) or a number beyond a double's range.
        // Drop the library's "[json.exception.parse_error.101] " tag; keep the line and column.
        // The message can quote the bytes it stopped at, so it is escaped like any file text.
        std::string what = e.what();
        std::size_t tag = what.find("] ");
        error = escaped(tag == std::string::npos ? what : what.substr(tag + 2));
        return std::nullopt;
    }
}

}  // namespace carom
