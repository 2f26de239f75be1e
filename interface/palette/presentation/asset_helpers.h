#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace qorvid::palette {

// The asset table's addresses for the views: resolved paths, rounded pictures, stand-ins, the cost glyph.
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

    QUrl costIconUrl() const;
};

} // namespace qorvid::palette
