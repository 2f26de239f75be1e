import QtQuick
import Qorvid.Palette

// A chip of a detail body: a label on a fill with a border, label and colors from C++.
Rectangle {
    id: chip
    property chipValue value
    readonly property string label: value.label
    property int textSize: 14
    property bool bold: false
    property bool rounded: false

    implicitWidth: caption.implicitWidth + 16
    implicitHeight: caption.implicitHeight + 6
    radius: rounded ? height / 2 : 6
    color: value.fill
    border.width: value.border.a > 0 ? 1 : 0
    border.color: value.border
    Accessible.role: Accessible.StaticText
    Accessible.name: label

    Text {
        id: caption
        anchors.centerIn: parent
        text: chip.label
        textFormat: Text.PlainText
        color: chip.value.text
        font.pixelSize: chip.textSize
        font.weight: chip.bold ? Font.Bold : Font.Normal
    }
}
