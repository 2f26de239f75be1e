#pragma once

#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The search field's badge and the filter bar as the typed values their views bind to.
namespace qorvid::palette {

// A pill: its text in its colors; `shown` is false where there is none.
struct SearchChipValue {
    Q_GADGET
    QML_VALUE_TYPE(searchChipValue)
    Q_PROPERTY(bool shown MEMBER shown)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QColor fill MEMBER fill)
    Q_PROPERTY(QColor textColor MEMBER textColor)
public:
    bool shown = false;
    QString text;
    QColor fill;
    QColor textColor;

    bool operator==(const SearchChipValue&) const = default;
};

// The badge right of the search field: a pill and the key that acts on it.
struct SearchBadgeValue {
    Q_GADGET
    QML_VALUE_TYPE(searchBadgeValue)
    Q_PROPERTY(qorvid::palette::SearchChipValue chip MEMBER chip)
    Q_PROPERTY(QString keycap MEMBER keycap)
public:
    SearchChipValue chip;
    QString keycap;

    bool operator==(const SearchBadgeValue&) const = default;
};

// The filter bar: the scope and subfilter pills and the key that clears the innermost filter.
struct FilterBarValue {
    Q_GADGET
    QML_VALUE_TYPE(filterBarValue)
    Q_PROPERTY(bool shown MEMBER shown)
    Q_PROPERTY(qorvid::palette::SearchChipValue scope MEMBER scope)
    Q_PROPERTY(qorvid::palette::SearchChipValue subfilter MEMBER subfilter)
    Q_PROPERTY(QString clearKeycap MEMBER clearKeycap)
public:
    bool shown = false;
    SearchChipValue scope;
    SearchChipValue subfilter;
    QString clearKeycap;

    bool operator==(const FilterBarValue&) const = default;
};

// A tab of the tab bar: the scope it chooses, its label, glyph, number and shortcut ("Ctrl+1"), and its
// colors.
struct TabValue {
    Q_GADGET
    QML_VALUE_TYPE(tabValue)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString scope MEMBER scope)
    Q_PROPERTY(QString number MEMBER number)
    Q_PROPERTY(QString shortcut MEMBER shortcut)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QColor activeText MEMBER activeText)
public:
    QString id;
    QString label;
    QString icon;
    QString scope;
    QString number;
    QString shortcut;
    QColor color;
    QColor activeText;

    bool operator==(const TabValue&) const = default;
};

} // namespace qorvid::palette
