#include "palette/search/footer_texts.h"

#include "data/patch_name.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace qorvid::palette {

namespace {
constexpr long long dayMs = 86'400'000;
constexpr std::string_view versionWithoutData = "15.24.1";
} // namespace

std::string lastUpdateLabel(long long lastUpdate, long long nowMs)
{
    if (lastUpdate == 0) return QCoreApplication::translate("Qorvid", "Never").toStdString();
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(lastUpdate);
    const long long elapsed = nowMs - lastUpdate;
    const long long days = elapsed < 0 ? 0 : elapsed / dayMs;
    const QString time = when.toString(QStringLiteral("HH:mm"));
    if (days == 0) return QCoreApplication::translate("Qorvid", "Today %1").arg(time).toStdString();
    if (days == 1) return QCoreApplication::translate("Qorvid", "Yesterday %1").arg(time).toStdString();
    if (days < 7) return QCoreApplication::translate("Qorvid", "%1 days ago").arg(days).toStdString();
    return QLocale().toString(when.date(), QLocale::ShortFormat).toStdString();
}

std::string footerVersionText(const data::SetData* data, long long lastUpdate, long long nowMs)
{
    const std::string_view version = data ? data->version() : versionWithoutData;
    return QCoreApplication::translate("Qorvid", "%1 • Updated %2")
        .arg(QString::fromStdString(data::patchName(version)), QString::fromStdString(lastUpdateLabel(lastUpdate, nowMs)))
        .toStdString();
}

std::string footerVersionHover(const data::SetData* data, long long lastUpdate)
{
    const long long set = data ? data->setNumber() : setNumberWithoutData;
    const QString when = lastUpdate == 0
        ? QCoreApplication::translate("Qorvid", "Never")
        : QLocale().toString(QDateTime::fromMSecsSinceEpoch(lastUpdate), QLocale::ShortFormat);
    return QCoreApplication::translate("Qorvid", "TFT Set %1 • Last updated: %2").arg(set).arg(when).toStdString();
}

} // namespace qorvid::palette
