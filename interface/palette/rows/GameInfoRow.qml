import QtQuick
import Qorvid.Palette

// A game-info entry: an info glyph, its name and its one-line summary; its pill lights up while the row
// is highlighted. No buttons.
RowContent {
    id: view

    leading: Icon {
        objectName: "leadingIcon"
        name: "Info"
        color: RowStyles.gameInfoIcon
    }
    titleLine: RowTitle {
        objectName: "rowTitle"
        large: true
        text: view.row.title
        color: view.titleColor
    }
    secondLine: RowSecondLine {
        objectName: "rowSubtitle"
        text: view.row.subtitle
        color: view.highlighted ? RowStyles.gameInfoDescriptionHighlighted : Theme.textMuted
    }
    trailing: Pill {
        objectName: "kindPill"
        pillStyle: RowStyles.kindPill(view.highlighted)
        label: view.row.pill.label
    }
}
