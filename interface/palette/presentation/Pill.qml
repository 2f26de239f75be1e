import QtQuick
import Qorvid.Palette

// A small label on a tinted background: the kind pill of a row, an augment's tier, a resource's
// category. Its label and colors come from C++ (a row's value, or RowStyles).
Rectangle {
    id: root
    property pillValue pillStyle
    property string label: pillStyle.label
    property bool rounded: true

    visible: label.length > 0
    implicitWidth: caption.implicitWidth + 16
    implicitHeight: 20
    radius: rounded ? height / 2 : 5
    color: pillStyle.fill
    border.width: pillStyle.border.a > 0 ? 1 : 0
    border.color: pillStyle.border
    Accessible.role: Accessible.StaticText
    Accessible.name: label

    Text {
        id: caption
        anchors.centerIn: parent
        text: root.label
        textFormat: Text.PlainText
        color: root.pillStyle.text
        font.pixelSize: Theme.textSmall
        font.weight: Font.Medium
    }
}
