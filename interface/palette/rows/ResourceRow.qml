import QtQuick
import Qorvid.Palette

// An outside resource: its glyph in its category's color, its name (with an outside-link glyph while
// highlighted or under the pointer), its description on one line, and its category pill. Choosing it
// opens the page.
RowContent {
    id: view

    leading: Icon {
        objectName: "leadingIcon"
        name: view.row.iconKey
        fallback: "Globe"
        color: view.row.iconColor
    }
    titleLine: [
        RowTitle {
            objectName: "rowTitle"
            large: true
            text: view.row.title
            color: view.titleColor
        },
        Icon {
            objectName: "titleLinkIcon"
            name: "ExternalLink"
            opacity: view.highlighted || view.hovered ? 1 : 0
            color: view.titleColor
        }
    ]
    secondLine: RowSecondLine {
        objectName: "rowSubtitle"
        text: view.row.subtitle
        color: view.highlighted ? RowStyles.resourceDescriptionHighlighted : Theme.textMuted
    }
    trailing: Pill {
        objectName: "kindPill"
        pillStyle: view.row.pill
    }
}
