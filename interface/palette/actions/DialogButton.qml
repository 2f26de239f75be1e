import QtQuick
import Qorvid.Palette

// A button of the palette's modal dialogs: outlined, or filled blue when it is the primary one.
Rectangle {
    id: button
    property string text
    property bool primary: false
    signal clicked()
    implicitWidth: label.implicitWidth + 28
    implicitHeight: 34
    radius: 8
    opacity: enabled ? 1 : 0.5
    color: primary ? (hover.hovered ? Qt.lighter(Theme.primaryFill, 1.1) : Theme.primaryFill)
                   : (hover.hovered ? Theme.buttonHoverFill : "transparent")
    border.width: primary ? 0 : 1
    border.color: Theme.fieldBorder
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (enabled) clicked()
    Text {
        id: label
        anchors.centerIn: parent
        text: button.text
        textFormat: Text.PlainText
        color: button.primary ? Theme.primaryText : Theme.text
        font.pixelSize: 13
        font.weight: Font.Medium
    }
    HoverHandler { id: hover; enabled: button.enabled; cursorShape: Qt.PointingHandCursor }
    TapHandler { enabled: button.enabled; onTapped: button.clicked() }
}
