import QtQuick
import Qorvid.Palette

// A category of "Explore": its glyph in its color, its label and "Browse all …"; under the pointer a
// shade fades in from the left and the glyph grows.
ListEntry {
    id: row
    objectName: "categoryRow"
    property string label
    property string subtitle
    property string icon
    property color iconColor

    implicitHeight: 56
    accessibleName: label + ", " + subtitle

    Rectangle {
        anchors.fill: parent
        radius: Theme.entryRadius
        opacity: row.hovered ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.categoryHoverShade }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Icon {
        id: glyph
        anchors.left: parent.left
        anchors.leftMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        name: row.icon
        size: 16
        color: row.iconColor
        scale: row.hovered ? 1.1 : 1
        Behavior on scale { NumberAnimation { duration: 150 } }
    }
    Column {
        anchors.left: glyph.right
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            objectName: "categoryLabel"
            text: row.label
            color: row.textColor
            font.pixelSize: Theme.textBody
            font.weight: Font.Medium
        }
        Text {
            text: row.subtitle
            color: Theme.textMuted
            font.pixelSize: Theme.textSmall
        }
    }
}
