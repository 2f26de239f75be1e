#include "palette/settings/settings_texts.h"

#include "data/build_settings.h"
#include "data/patch_name.h"
#include "palette/search/footer_texts.h"
#include "state/onboarding_tasks.h"

namespace qorvid::palette {

namespace {
constexpr std::string_view loadingText = "loading...";
} // namespace

std::string programVersionLine() { return "Version: " + std::string(data::build::productVersion); }

std::string setDataLine(const data::SetData* data)
{
    const long long set = data ? data->setNumber() : setNumberWithoutData;
    return "TFT Set " + std::to_string(set) + " • " + (data ? data::patchName(data->version()) : std::string(loadingText));
}

std::string toggleHint(std::string_view platformName)
{
    return "Press " + std::string(state::modifierKeyLabel(platformName)) + "+Shift+I to toggle window";
}

std::string gameArtDetail(bool downloading, int cachedPictures)
{
    if (!downloading) return "Off";
    return "On — " + std::to_string(cachedPictures) + (cachedPictures == 1 ? " picture" : " pictures") + " cached";
}

} // namespace qorvid::palette
