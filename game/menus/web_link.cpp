/*
 * Looks up an address by key under "links" in the settings and opens it; without assets or an
 * address it logs an error and returns false.
 */
#include "game/menus/web_link.h"

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/platform/web_address.h"

namespace carom {

bool openWebLink(const char* key) {
    Assets* assets = Assets::current();
    const std::string url = assets ? assets->settings().value("links", key, "") : "";
    if (url.empty()) {
        Log::error(std::string("settings.json: \"links\" has no address \"") + key + "\"");
        return false;
    }
    return openUrl(url);
}

}  // namespace carom
