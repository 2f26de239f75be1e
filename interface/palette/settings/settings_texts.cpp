#include "palette/settings/settings_texts.h"

#include "data/build_settings.h"
#include "data/patch_name.h"
#include "palette/search/footer_texts.h"
#include "state/onboarding_tasks.h"

#include <QCoreApplication>
#include <QString>

namespace qorvid::palette {

namespace {

QString argument(std::string_view value) { return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())); }

} // namespace

std::string programVersionLine()
{
    return QCoreApplication::translate("Qorvid", "Version: %1").arg(argument(data::build::productVersion)).toStdString();
}

std::string setDataLine(const data::SetData* data)
{
    const long long set = data ? data->setNumber() : setNumberWithoutData;
    const QString patch = data ? argument(data::patchName(data->version())) : QCoreApplication::translate("Qorvid", "loading...");
    return QCoreApplication::translate("Qorvid", "TFT Set %1 • %2").arg(set).arg(patch).toStdString();
}

std::string toggleHint(std::string_view platformName)
{
    return QCoreApplication::translate("Qorvid", "Press %1+Shift+I to toggle window")
        .arg(argument(state::modifierKeyLabel(platformName)))
        .toStdString();
}

std::string gameArtDetail(bool downloading, int cachedPictures)
{
    if (!downloading) return QCoreApplication::translate("Qorvid", "Off").toStdString();
    return (cachedPictures == 1 ? QCoreApplication::translate("Qorvid", "On — %1 picture cached")
                                : QCoreApplication::translate("Qorvid", "On — %1 pictures cached"))
        .arg(cachedPictures)
        .toStdString();
}

} // namespace qorvid::palette
