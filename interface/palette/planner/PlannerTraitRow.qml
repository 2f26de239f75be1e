import QtQuick
import Qorvid.Palette

// One trait of the board: a dot in its style's color, its name, its count toward the next breakpoint
// ("3 → 4") and its breakpoints with the reached one lit.
Item {
    id: row
    objectName: "plannerTrait"
    required property string name
    required property string progress
    required property color color
    required property var breakpoints
    property bool active: true
    height: 24
    Accessible.role: Accessible.StaticText
    Accessible.name: row.name + " " + row.progress

    Rectangle {
        id: dot
        width: 10
        height: 10
        radius: 5
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        color: row.color
        opacity: row.active ? 1 : 0.4
    }
    Text {
        id: label
        objectName: "plannerTraitName"
        anchors.left: dot.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: row.name + "  " + row.progress
        color: row.active ? Theme.textBright : Theme.textMuted
        font.pixelSize: Theme.textSmall + 1
        textFormat: Text.PlainText
    }
    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        Repeater {
            model: row.breakpoints
            delegate: Text {
                required property var modelData
                text: modelData.minUnits
                color: modelData.current ? row.color : Theme.textFaint
                font.pixelSize: 10
                font.weight: modelData.current ? Font.Bold : Font.Normal
            }
        }
    }
}
