import QtQuick
import Qorvid.Palette

// A chip of a detail body: a label on a fill with a border, colors from C++ ({label, fill, text, border}).
Rectangle {
    id: chip
    property var chipStyle: ({})
    property string label: chipStyle.label !== undefined ? chipStyle.label : ""
    property int textSize: 14
    property bool bold: false
    property bool rounded: false

    implicitWidth: caption.implicitWidth + 16
    implicitHeight: caption.implicitHeight + 6
    radius: rounded ? height / 2 : 6
    color: chipStyle.fill !== undefined ? chipStyle.fill : Theme.keyCapBorder
    border.width: chipStyle.border !== undefined && chipStyle.border.a > 0 ? 1 : 0
    border.color: chipStyle.border !== undefined ? chipStyle.border : "transparent"
    Accessible.role: Accessible.StaticText
    Accessible.name: label

    Text {
        id: caption
        anchors.centerIn: parent
        text: chip.label
        textFormat: Text.PlainText
        color: chip.chipStyle.text !== undefined ? chip.chipStyle.text : Theme.heading
        font.pixelSize: chip.textSize
        font.weight: chip.bold ? Font.Bold : Font.Normal
    }
}
