import QtQuick
import Qorvid.Palette

// The one-time celebration when every task is done: the card grows in while fading in, the party
// popper springs in, and the two lines rise into place. Every animation ends; nothing runs afterwards.
Rectangle {
    id: card
    objectName: "celebrationCard"
    implicitHeight: column.implicitHeight + 48
    radius: 12
    border.width: 1
    border.color: Theme.celebrationBorder
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Theme.celebrationFillFrom }
        GradientStop { position: 1; color: Theme.celebrationFillTo }
    }
    opacity: 0
    scale: 0.8
    Accessible.role: Accessible.StaticText
    Accessible.name: title.text + ". " + line.text

    ParallelAnimation {
        running: true
        NumberAnimation { target: card; property: "opacity"; to: 1; duration: 300; easing.type: Easing.OutCubic }
        NumberAnimation { target: card; property: "scale"; to: 1; duration: 300; easing.type: Easing.OutCubic }
        SequentialAnimation {
            PauseAnimation { duration: 100 }
            ParallelAnimation {
                // An underdamped spring from nothing and half a turn back.
                NumberAnimation { target: popper; property: "scale"; from: 0; to: 1; duration: 600; easing.type: Easing.OutBack; easing.overshoot: 2.2 }
                NumberAnimation { target: popper; property: "rotation"; from: -180; to: 0; duration: 600; easing.type: Easing.OutBack }
            }
        }
        SequentialAnimation {
            PauseAnimation { duration: 200 }
            ParallelAnimation {
                NumberAnimation { target: title; property: "opacity"; to: 1; duration: 300 }
                NumberAnimation { target: title; property: "rise"; to: 0; duration: 300; easing.type: Easing.OutCubic }
            }
        }
        SequentialAnimation {
            PauseAnimation { duration: 300 }
            ParallelAnimation {
                NumberAnimation { target: line; property: "opacity"; to: 1; duration: 300 }
                NumberAnimation { target: line; property: "rise"; to: 0; duration: 300; easing.type: Easing.OutCubic }
            }
        }
    }

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 8

        Rectangle {
            id: popper
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 64
            radius: 32
            color: Theme.celebrationCircle
            scale: 0
            Icon {
                anchors.centerIn: parent
                name: "PartyPopper"
                size: 32
                color: Theme.celebrationGlyph
            }
        }
        Text {
            id: title
            objectName: "celebrationTitle"
            property real rise: 20
            anchors.horizontalCenter: parent.horizontalCenter
            transform: Translate { y: title.rise }
            opacity: 0
            text: qsTr("All done!")
            color: Theme.celebrationTitle
            font.pixelSize: 18
            font.weight: Font.Bold
        }
        Text {
            id: line
            property real rise: 20
            anchors.horizontalCenter: parent.horizontalCenter
            transform: Translate { y: line.rise }
            opacity: 0
            text: qsTr("You've mastered Qorvid basics")
            color: Theme.textMuted
            font.pixelSize: Theme.textBody
        }
    }
}
