#pragma once

#include <QObject>
#include <QTranslator>

#include <string_view>

class QQmlEngine;

namespace qorvid::palette {

// The interface's own text follows the game language: the translation of that language, when the
// program has one (translations/qorvid_<locale>.ts), is installed on the application, and the views
// showing the text are translated again in place. Other languages show the English text.
class InterfaceLanguage final : public QObject {
    Q_OBJECT
public:
    explicit InterfaceLanguage(QObject* parent = nullptr) : QObject(parent) {}
    ~InterfaceLanguage() override;

    // The engine whose views are translated again at each change (none before the views are shown).
    void setEngine(QQmlEngine* engine) { engine_ = engine; }
    // Shows the interface in `gameLocale` ("ko_kr"); false when there is no translation into it.
    bool apply(std::string_view gameLocale);

signals:
    // The language changed: texts made in C++ are to be made again.
    void changed();

private:
    QTranslator translator_;
    bool installed_ = false;
    QQmlEngine* engine_ = nullptr;
};

} // namespace qorvid::palette
