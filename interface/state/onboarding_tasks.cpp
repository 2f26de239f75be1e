#include "state/onboarding_tasks.h"

#include "data/text_case.h"

namespace qorvid::state {

namespace {
std::string withModifier(std::string_view label, std::string_view modifier)
{
    constexpr std::string_view placeholder = "{mod}";
    std::string text(label);
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + modifier.size()))
        text.replace(at, placeholder.size(), modifier);
    return text;
}
} // namespace

std::string_view currentPlatformName()
{
#if defined(__APPLE__)
    return "MacIntel";
#elif defined(_WIN32)
    return "Win32";
#else
    return "Linux x86_64";
#endif
}

std::string_view modifierKeyLabel(std::string_view platformName)
{
    return data::toLower(platformName).find("mac") != std::string::npos ? "⌘" : "Ctrl";
}

RecordsPtr defaultOnboardingTasks(std::string_view platformName)
{
    const std::string_view modifier = modifierKeyLabel(platformName);
    Records tasks;
    tasks.reserve(onboardingTaskTemplates.size());
    for (const OnboardingTaskTemplate& entry : onboardingTaskTemplates)
        tasks.push_back(onboardingTask(std::string(entry.id), withModifier(entry.label, modifier), std::string(entry.icon),
                                       false, false));
    return shareRecords(std::move(tasks));
}

} // namespace qorvid::state
