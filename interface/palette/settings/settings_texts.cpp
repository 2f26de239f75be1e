#include "palette/settings/settings_texts.h"

#include "data/build_settings.h"
#include "palette/search/footer_texts.h"
#include "state/onboarding_tasks.h"

namespace qorvid::palette {

namespace {
constexpr char versionWithoutData[] = "loading...";
} // namespace

std::string programVersionLine() { return "Version: " + std::string(data::build::productVersion); }

std::string setDataLine(const data::SetData* data)
{
    const long long set = data ? data->setNumber() : setNumberWithoutData;
    const std::string version = data ? std::string(data->version()) : versionWithoutData;
    return "TFT Set " + std::to_string(set) + " • v" + version;
}

std::string toggleHint(std::string_view platformName)
{
    return "Press " + std::string(state::modifierKeyLabel(platformName)) + "+Shift+I to toggle window";
}

} // namespace qorvid::palette
