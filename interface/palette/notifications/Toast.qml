import QtQuick
import Qorvid.Palette

// One notification: its kind's glyph and colors, the title, an optional description and action button.
Rectangle {
    id: toast
    required property int key
    required property string kind
    required property string title
    required property string description
    required property string actionLabel

    width: ListView.view.width
    height: Math.max(52, content.implicitHeight + 28)
    radius: 10
    color: Theme.toastFill(kind)
    border.width: 1
    border.color: Theme.toastBorder(kind)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: description === "" ? title : title + ". " + description

    Icon {
        id: glyph
        visible: toast.kind !== "plain"
        name: toast.kind === "success" ? "CircleCheck" : toast.kind === "error" ? "CircleX" : "LoaderCircle"
        color: Theme.toastText(toast.kind)
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        RotationAnimation on rotation {
            running: toast.kind === "loading"
            loops: Animation.Infinite
            from: 0
            to: 360
            duration: 900
        }
    }

    Column {
        id: content
        anchors.left: glyph.visible ? glyph.right : parent.left
        anchors.leftMargin: glyph.visible ? 12 : 16
        anchors.right: action.visible ? action.left : parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            width: parent.width
            text: toast.title
            textFormat: Text.PlainText
            color: Theme.toastText(toast.kind)
            font.pixelSize: 13
            font.weight: Font.Medium
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            visible: toast.description !== ""
            text: toast.description
            textFormat: Text.PlainText
            color: Theme.textMuted
            font.pixelSize: Theme.textSmall
            wrapMode: Text.Wrap
        }
    }

    Rectangle {
        id: action
        visible: toast.actionLabel !== ""
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: actionText.implicitWidth + 20
        implicitHeight: 26
        radius: 6
        color: actionHover.hovered ? Qt.lighter(Theme.primaryFill, 1.1) : Theme.primaryFill
        Accessible.role: Accessible.Button
        Accessible.name: toast.actionLabel
        Accessible.onPressAction: NotificationCenter.triggerAction(toast.key)
        Text {
            id: actionText
            anchors.centerIn: parent
            text: toast.actionLabel
            textFormat: Text.PlainText
            color: Theme.primaryText
            font.pixelSize: Theme.textSmall
            font.weight: Font.Medium
        }
        HoverHandler { id: actionHover; cursorShape: Qt.PointingHandCursor }
        TapHandler { onTapped: NotificationCenter.triggerAction(toast.key) }
    }
}
