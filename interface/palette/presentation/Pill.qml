import QtQuick

// A small label on a tinted background: the kind pill of a row, an augment's tier, a resource's
// category. `pillStyle` is a map {label, fill, text, border} from C++ (the row's map, or RowStyles).
Rectangle {
    id: root
    property var pillStyle: ({})
    property string label: pillStyle.label !== undefined ? pillStyle.label : ""
    property bool rounded: true

    visible: label.length > 0
    implicitWidth: caption.implicitWidth + 16
    implicitHeight: 20
    radius: rounded ? height / 2 : 5
    color: pillStyle.fill !== undefined ? pillStyle.fill : "transparent"
    border.width: pillStyle.border !== undefined && pillStyle.border.a > 0 ? 1 : 0
    border.color: pillStyle.border !== undefined ? pillStyle.border : "transparent"
    Accessible.role: Accessible.StaticText
    Accessible.name: label

    Text {
        id: caption
        anchors.centerIn: parent
        text: root.label
        textFormat: Text.PlainText
        color: root.pillStyle.text !== undefined ? root.pillStyle.text : Theme.textMuted
        font.pixelSize: Theme.textSmall
        font.weight: Font.Medium
    }
}
