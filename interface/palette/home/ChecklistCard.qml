import QtQuick
import Qorvid.Palette

// The first-use checklist: the count and title, the progress bar, the completed tasks behind a toggle,
// and the open tasks, each of which can be ticked or dismissed.
Rectangle {
    id: card
    objectName: "checklistCard"
    implicitHeight: column.implicitHeight + 32
    radius: 12
    border.width: 1
    border.color: Theme.checklistBorder
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Theme.checklistFillFrom }
        GradientStop { position: 1; color: Theme.checklistFillTo }
    }
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Get Started with Qorvid")

    Column {
        id: column
        x: 16
        y: 16
        width: card.width - 32
        spacing: 10

        Row {
            spacing: 12
            Rectangle {
                width: 32
                height: 32
                radius: 16
                color: Theme.checklistBadgeFill
                Text {
                    objectName: "checklistCount"
                    anchors.centerIn: parent
                    text: OnboardingChecklistModel.doneCount + "/" + OnboardingChecklistModel.visibleCount
                    color: Theme.checklistBadgeText
                    font.pixelSize: Theme.textBody
                    font.weight: Font.Bold
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    objectName: "checklistTitle"
                    text: qsTr("Get Started with Qorvid")
                    color: Theme.text
                    font.pixelSize: Theme.textBody
                    font.weight: Font.DemiBold
                }
                Text {
                    text: qsTr("Complete tasks to learn the basics")
                    color: Theme.textMuted
                    font.pixelSize: Theme.textSmall
                }
            }
        }

        // The bar fills from empty when the card shows, and moves to each new width.
        Rectangle {
            width: column.width
            height: 6
            radius: 3
            color: Theme.checklistTrack
            Rectangle {
                id: fill
                objectName: "checklistProgress"
                readonly property real target: parent.width * OnboardingChecklistModel.progress
                height: parent.height
                radius: 3
                width: 0
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.checklistBarFrom }
                    GradientStop { position: 1; color: Theme.checklistBarTo }
                }
                Behavior on width {
                    id: growth
                    NumberAnimation { duration: 500; easing.type: Easing.OutCubic }
                }
                function fillFromEmpty() {
                    growth.enabled = false
                    width = 0
                    growth.enabled = true
                    width = Qt.binding(() => fill.target)
                }
                Component.onCompleted: fillFromEmpty()
                // The card outlives the home view: each time it shows again the bar fills anew.
                Connections {
                    target: card
                    function onVisibleChanged() { if (card.visible) fill.fillFromEmpty() }
                }
            }
        }

        Rectangle {
            id: toggle
            objectName: "checklistCompletedToggle"
            visible: OnboardingChecklistModel.doneCount > 0
            width: column.width
            height: 32
            radius: 8
            color: Theme.checklistDoneFill
            border.width: 1
            border.color: Theme.checklistDoneBorder
            Accessible.role: Accessible.Button
            Accessible.name: toggleText.text
            Accessible.onPressAction: OnboardingChecklistModel.toggleExpanded()

            Row {
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Icon {
                    name: "ChevronDown"
                    size: 14
                    color: Theme.checklistDoneGlyph
                    anchors.verticalCenter: parent.verticalCenter
                    rotation: OnboardingChecklistModel.expanded ? 180 : 0
                    Behavior on rotation { NumberAnimation { duration: 200 } }
                }
                Text {
                    id: toggleText
                    objectName: "checklistCompletedText"
                    text: OnboardingChecklistModel.doneCount + qsTr(" completed")
                    color: Theme.checklistDoneText
                    font.pixelSize: Theme.textSmall
                    font.weight: Font.Medium
                }
            }
            TapHandler { onTapped: OnboardingChecklistModel.toggleExpanded() }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }

        // The completed tasks open and close by their height and opacity.
        Item {
            id: completed
            width: column.width
            height: OnboardingChecklistModel.expanded ? doneColumn.implicitHeight : 0
            opacity: OnboardingChecklistModel.expanded ? 1 : 0
            visible: height > 0
            clip: true
            Behavior on height { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
            Behavior on opacity { NumberAnimation { duration: 200 } }

            Column {
                id: doneColumn
                width: parent.width
                spacing: 4
                Repeater {
                    model: OnboardingChecklistModel.doneLines
                    delegate: Row {
                        required property string label
                        required property string icon
                        objectName: "checklistDoneLine"
                        height: 28
                        spacing: 10
                        ChecklistTick { ticked: true; anchors.verticalCenter: parent.verticalCenter }
                        Icon {
                            name: parent.icon
                            fallback: "Circle"
                            size: 16
                            color: Theme.checklistDoneGlyph
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            text: parent.label
                            textFormat: Text.PlainText
                            color: Theme.checklistDoneLabel
                            font.pixelSize: Theme.textBody
                            font.strikeout: true
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
        }

        // The open tasks: a line enters fading in from above and leaves sliding to the left.
        ListView {
            id: openList
            objectName: "checklistOpenList"
            width: column.width
            height: contentHeight
            interactive: false
            spacing: 2
            model: OnboardingChecklistModel.openLines
            delegate: ChecklistLine { width: openList.width }

            populate: enter
            add: enter
            Transition {
                id: enter
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 }
                NumberAnimation {
                    property: "y"
                    from: enter.ViewTransition.destination.y - 10
                    duration: 200
                    easing.type: Easing.OutCubic
                }
            }
            remove: Transition {
                NumberAnimation { property: "opacity"; to: 0; duration: 200 }
                NumberAnimation { property: "x"; to: -20; duration: 200; easing.type: Easing.OutCubic }
            }
            displaced: Transition {
                NumberAnimation { property: "y"; duration: 200; easing.type: Easing.OutCubic }
            }
        }
    }
}
