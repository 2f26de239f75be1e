import QtQuick
import Qorvid.Palette

// An open task of the checklist: its box ticks it ("Mark as complete"), then its icon and label, and at
// the right, while the pointer is over the line, the button that dismisses it.
Item {
    id: line
    required property string taskId
    required property string label
    required property string icon
    objectName: "checklistOpenLine"

    height: 30
    Accessible.role: Accessible.ListItem
    Accessible.name: label

    HoverHandler { id: lineHover }

    ChecklistTick {
        id: tick
        objectName: "checklistTick"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        lit: tickHover.hovered
        Accessible.role: Accessible.CheckBox
        Accessible.name: qsTr("Mark as complete")
        Accessible.onPressAction: OnboardingChecklistModel.complete(line.taskId)
        HoverHandler { id: tickHover; cursorShape: Qt.PointingHandCursor }
        TapHandler { onTapped: OnboardingChecklistModel.complete(line.taskId) }
        Tip { visible: tickHover.hovered; text: qsTr("Mark as complete") }
    }
    Icon {
        id: glyph
        anchors.left: tick.right
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        name: line.icon
        fallback: "Circle"
        size: 16
        color: Theme.textMuted
    }
    Text {
        anchors.left: glyph.right
        anchors.leftMargin: 10
        anchors.right: dismiss.left
        anchors.verticalCenter: parent.verticalCenter
        text: line.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.text
        font.pixelSize: Theme.textBody
    }
    Rectangle {
        id: dismiss
        objectName: "checklistDismiss"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        radius: 6
        opacity: lineHover.hovered ? 1 : 0
        visible: opacity > 0
        color: dismissHover.hovered ? Theme.buttonHoverFill : "transparent"
        Behavior on opacity { NumberAnimation { duration: 120 } }
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Dismiss")
        Accessible.onPressAction: OnboardingChecklistModel.dismiss(line.taskId)
        Icon { anchors.centerIn: parent; name: "X"; size: 14 }
        HoverHandler { id: dismissHover; cursorShape: Qt.PointingHandCursor }
        TapHandler { onTapped: OnboardingChecklistModel.dismiss(line.taskId) }
        Tip { visible: dismissHover.hovered; text: qsTr("Dismiss") }
    }
}
