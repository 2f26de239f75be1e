#include "palette/search/footer_texts.h"

#include "data/patch_name.h"

#include <QDateTime>
#include <QLocale>

namespace qorvid::palette {

namespace {
constexpr long long dayMs = 86'400'000;
constexpr std::string_view versionWithoutData = "15.24.1";
} // namespace

std::string lastUpdateLabel(long long lastUpdate, long long nowMs)
{
    if (lastUpdate == 0) return "Never";
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(lastUpdate);
    const long long elapsed = nowMs - lastUpdate;
    const long long days = elapsed < 0 ? 0 : elapsed / dayMs;
    const std::string time = when.toString(QStringLiteral("HH:mm")).toStdString();
    if (days == 0) return "Today " + time;
    if (days == 1) return "Yesterday " + time;
    if (days < 7) return std::to_string(days) + " days ago";
    return QLocale().toString(when.date(), QLocale::ShortFormat).toStdString();
}

std::string footerVersionText(const data::SetData* data, long long lastUpdate, long long nowMs)
{
    const std::string_view version = data ? data->version() : versionWithoutData;
    return data::patchName(version) + " • Updated " + lastUpdateLabel(lastUpdate, nowMs);
}

std::string footerVersionHover(const data::SetData* data, long long lastUpdate)
{
    const long long set = data ? data->setNumber() : setNumberWithoutData;
    const std::string when = lastUpdate == 0
        ? std::string("Never")
        : QLocale().toString(QDateTime::fromMSecsSinceEpoch(lastUpdate), QLocale::ShortFormat).toStdString();
    return "TFT Set " + std::to_string(set) + " • Last updated: " + when;
}

} // namespace qorvid::palette
