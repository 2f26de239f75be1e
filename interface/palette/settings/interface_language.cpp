#include "palette/settings/interface_language.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QString>

namespace qorvid::palette {

InterfaceLanguage::~InterfaceLanguage()
{
    if (installed_) QCoreApplication::removeTranslator(&translator_);
}

bool InterfaceLanguage::apply(std::string_view gameLocale)
{
    if (installed_) QCoreApplication::removeTranslator(&translator_);
    const QString file = QStringLiteral("qorvid_") + QString::fromUtf8(gameLocale.data(), static_cast<qsizetype>(gameLocale.size()));
    const bool found = translator_.load(file, QStringLiteral(":/qorvid/translations"));
    installed_ = found && QCoreApplication::installTranslator(&translator_);
    if (engine_) engine_->retranslate();
    emit changed();
    return installed_;
}

} // namespace qorvid::palette
