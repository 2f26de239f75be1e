import QtQuick

// A card of the settings view: a dark slate box with curved corners, its title and its lines.
Rectangle {
    id: card
    property string title
    default property alias lines: column.data

    implicitHeight: column.implicitHeight + 24
    radius: 12
    color: Theme.settingsCardFill
    border.width: 1
    border.color: Theme.settingsCardBorder
    Accessible.role: Accessible.Grouping
    Accessible.name: title

    Column {
        id: column
        x: 16
        y: 12
        width: card.width - 32
        spacing: 6

        Text {
            text: card.title
            textFormat: Text.PlainText
            color: Theme.textBright
            font.pixelSize: Theme.textBody
            font.weight: Font.DemiBold
        }
    }
}
