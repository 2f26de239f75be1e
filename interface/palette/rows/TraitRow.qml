import QtQuick

// A trait: its icon, its name and type, and its breakpoints.
RowContent {
    id: view

    slides: true
    Accessible.role: Accessible.StaticText
    Accessible.name: view.row.accessibleLabel
    leading: RowImage { source: view.row.imageUrl }
    titleLine: [
        RowTitle {
            objectName: "rowTitle"
            text: view.row.title
            secondName: view.row.englishName
            color: view.titleColor
        },
        Text {
            objectName: "traitType"
            visible: text.length > 0
            text: view.row.typeLabel
            textFormat: Text.PlainText
            color: Theme.textMuted
            font.pixelSize: Theme.textSmall
        }
    ]
    secondLine: RowSecondLine {
        objectName: "rowSubtitle"
        visible: text.length > 0
        text: view.row.subtitle
    }
    trailing: RowButtons {
        row: view.row
        highlighted: view.highlighted
        hovered: view.hovered
    }
}
