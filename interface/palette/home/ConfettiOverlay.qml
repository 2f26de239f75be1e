import QtQuick
import Qorvid.Palette

// The celebration's confetti over the whole window; it takes no pointer input and is not drawn while
// nothing flies.
ConfettiLayer {
    id: layer
    objectName: "confetti"
    visible: running
    Accessible.ignored: true

    Connections {
        target: OnboardingChecklistModel
        function onConfettiRequested() { layer.play() }
    }
}
