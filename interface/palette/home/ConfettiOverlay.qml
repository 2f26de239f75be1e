import QtQuick
import Qorvid.Palette

// The celebration's confetti over the whole window. The layer exists only while it plays: it is made
// when a celebration asks for it and released once the last piece has landed, so an idle palette keeps
// no buffers for it. It takes no pointer input.
Item {
    id: overlay

    Loader {
        id: loader
        anchors.fill: parent
        active: false
        sourceComponent: ConfettiLayer {
            objectName: "confetti"
            visible: running
            Accessible.ignored: true
            // Released after the frame that ended it, not from inside its own signal.
            onRunningChanged: if (!running) Qt.callLater(loader.releaseIfLanded)
        }
        onLoaded: item.play()

        function releaseIfLanded() {
            if (item && !item.running) active = false
        }
    }

    Connections {
        target: OnboardingChecklistModel
        function onConfettiRequested() {
            if (loader.item) loader.item.play()
            else loader.active = true
        }
    }
}
