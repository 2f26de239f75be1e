import QtQuick
import Qorvid.Palette

// The first-use checklist's place at the top of the home view: the checklist card, the celebration
// card, or nothing, set in from the list's sides.
Item {
    id: place
    objectName: "onboardingChecklist"
    readonly property string display: OnboardingChecklistModel.display

    implicitHeight: loader.item ? loader.item.implicitHeight + 12 + 20 : 0

    Loader {
        id: loader
        x: 6
        y: 12
        width: place.width - 12
        sourceComponent: place.display === "checklist" ? checklistCard
                       : place.display === "celebration" ? celebrationCard : null
    }
    Component { id: checklistCard; ChecklistCard {} }
    Component { id: celebrationCard; CelebrationCard {} }
}
