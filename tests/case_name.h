#pragma once

#include <cctype>
#include <sstream>
#include <string>

namespace carom::test {

// A number as part of a test case's name, which may hold only letters, digits and underscores:
// 0.135 reads "0_135" and -1.5 reads "minus1_5".
inline std::string caseNumber(double value) {
    std::ostringstream text;
    text << (value < 0 ? -value : value);
    std::string name = value < 0 ? "minus" : "";
    for (char c : text.str()) name += c == '.' ? '_' : c;
    return name;
}

// A case's words as its name: every character that is not a letter or a digit becomes '_'.
inline std::string caseName(const std::string& words) {
    std::string name = words;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

}  // namespace carom::test
