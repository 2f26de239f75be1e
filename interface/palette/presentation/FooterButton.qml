import QtQuick

// A flat button with its key caps ("Close" ESC). It never takes the keyboard focus from the search field.
Rectangle {
    id: button
    objectName: "button " + label
    property string label
    property var keycaps: []
    property string icon: ""
    property color iconColor: Theme.textMuted
    signal clicked()

    implicitWidth: content.implicitWidth + 16
    implicitHeight: 28
    radius: 6
    color: hover.hovered ? Theme.buttonHoverFill : "transparent"
    scale: tap.pressed ? 0.97 : 1
    Behavior on color { ColorAnimation { duration: 120 } }
    Behavior on scale { NumberAnimation { duration: 90 } }

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.description: keycaps.join("+")
    Accessible.onPressAction: button.clicked()

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 6
        Icon {
            visible: button.icon !== ""
            name: button.icon
            size: 14
            color: button.iconColor
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: button.label
            textFormat: Text.PlainText
            color: hover.hovered ? Theme.textWhite : Theme.text
            font.pixelSize: Theme.textSmall
            font.weight: Font.Medium
            anchors.verticalCenter: parent.verticalCenter
        }
        Row {
            spacing: 3
            anchors.verticalCenter: parent.verticalCenter
            Repeater {
                model: button.keycaps
                KeyCap { required property string modelData; text: modelData }
            }
        }
    }

    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { id: tap; onTapped: button.clicked() }
}
