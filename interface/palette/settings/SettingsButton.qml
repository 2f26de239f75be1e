import QtQuick
import Qorvid.Palette

// A wide tinted button of the settings view: a glyph (spinning while `spinning`), its label and, on the
// right, a detail. It never takes the keyboard focus from the search field: the keyboard's mark
// (`keyboardFocus`, walked by the palette's keys) shows as a blue ring.
Rectangle {
    id: button
    property string label
    property string detail
    property string icon
    property bool spinning: false
    property color tint
    property bool keyboardFocus: false
    signal clicked()

    implicitHeight: 40
    radius: 8
    color: Theme.alpha(tint, hover.hovered && enabled ? 0.25 : 0.15)
    border.width: keyboardFocus ? 2 : 1
    border.color: keyboardFocus ? Theme.fieldFocusBorder : Theme.alpha(tint, 0.4)
    opacity: enabled ? 1 : 0.6
    scale: tap.pressed ? 0.98 : 1
    Behavior on color { ColorAnimation { duration: 120 } }
    Behavior on scale { NumberAnimation { duration: 90 } }

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.description: detail
    Accessible.onPressAction: if (enabled) button.clicked()

    Icon {
        id: glyph
        name: button.icon
        size: 16
        color: button.tint
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        RotationAnimation on rotation {
            running: button.spinning
            loops: Animation.Infinite
            from: 0
            to: 360
            duration: 1000
            onStopped: glyph.rotation = 0
        }
    }
    // The label keeps its whole width; a detail too long for the rest elides.
    Text {
        id: labelText
        anchors.left: glyph.right
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: button.label
        textFormat: Text.PlainText
        color: button.tint
        font.pixelSize: Theme.textBody
        font.weight: Font.Medium
    }
    Text {
        id: detailText
        objectName: "settingsButtonDetail"
        anchors.left: labelText.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        text: button.detail
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideRight
        color: Theme.textMuted
        font.pixelSize: Theme.textSmall
    }

    HoverHandler { id: hover; cursorShape: button.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
    TapHandler { id: tap; onTapped: button.clicked() }
}
