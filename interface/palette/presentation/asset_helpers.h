#pragma once

#include <QColor>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace qorvid::palette {

// The asset paths, cost colors and star scaling of the data layer for the views.
class Assets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The white coin glyph drawn before a champion's cost (a 10 by 9 view box).
    Q_PROPERTY(QUrl costIconUrl READ costIconUrl CONSTANT)
public:
    using QObject::QObject;

    // An asset path as the address the views load it from ("image://assets/…").
    Q_INVOKABLE QUrl resolveAssetUrl(const QString& path) const;
    // The picture at `url` with rounded corners (`radius` of `side` logical pixels).
    Q_INVOKABLE QUrl roundedPictureUrl(const QUrl& url, double radius, double side) const;
    // The drawn stand-in of the picture at `url` while the game's art for it downloads; empty when the
    // picture has no such art (it loads at once).
    Q_INVOKABLE QUrl standInWhileLoading(const QUrl& url) const;
    // The icon of a statIcons key ("ad", "magicResist", …).
    Q_INVOKABLE QUrl statIconUrl(const QString& key) const;
    // The cost color (the same color as the text form "rgb(…)" of the data layer).
    Q_INVOKABLE QColor costColor(double cost) const;
    Q_INVOKABLE QString traitIconPath(const QString& trait) const;
    Q_INVOKABLE QString traitNameIconPath(const QString& traitName) const;
    Q_INVOKABLE QString championSplashPath(const QString& championName) const;
    // {star1, star2, star3} of a base stat.
    Q_INVOKABLE QVariantMap starScaledValues(double base) const;
    // The display names of trait keys against a list of traits, joined by ", ".
    Q_INVOKABLE QString traitDisplayNames(const QJSValue& keys, const QJSValue& traits) const;

    QUrl costIconUrl() const;
};

} // namespace qorvid::palette
