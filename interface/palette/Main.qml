import QtQuick
import Qorvid.Palette

// The interface's root page on a transparent window: the loading card until the set data is in place,
// then the palette's panel, showing the palette or, while a record is selected, its detail view, with
// the notifications in a strip below; the celebration's confetti over all.
Item {
    id: page
    width: 820
    height: 600

    Loader {
        anchors.fill: parent
        active: StartupScreen.loading
        sourceComponent: LoadingCard {}
    }

    // Enters with a fade and zoom when the loading ends.
    Rectangle {
        id: panel
        anchors.fill: parent
        radius: Theme.panelRadius
        color: Theme.panelFill
        border.width: 1
        border.color: Theme.panelBorder
        opacity: StartupScreen.loading ? 0 : 1
        scale: StartupScreen.loading ? 0.95 : 1
        Behavior on opacity { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
        Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }

        FocusScope {
            id: content
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: notices.top
            anchors.margins: 1
            focus: true

            // A character typed while the focus is in no text field goes to the search field, or the planner's.
            Keys.onPressed: (event) => {
                if (PaletteController.typesCharacter(event.modifiers, event.text)) {
                    if (planner.item) planner.item.typeCharacter(event.text)
                    else palette.typeCharacter(event.text)
                    event.accepted = true
                }
            }

            PaletteView {
                id: palette
                anchors.fill: parent
                visible: !DetailController.open && !AnswerPresenter.open && !PlannerController.open
                focus: !DetailController.open && !AnswerPresenter.open && !PlannerController.open
            }
            Loader {
                id: planner
                anchors.fill: parent
                active: PlannerController.open && !DetailController.open
                focus: active
                sourceComponent: PlannerView { focus: true }
                onLoaded: item.focusField()
            }
            Loader {
                id: answerDetail
                anchors.fill: parent
                active: AnswerPresenter.open && !DetailController.open
                focus: active
                sourceComponent: AnswerDetail { focus: true }
            }
            Loader {
                id: detail
                anchors.fill: parent
                active: DetailController.open
                focus: DetailController.open
                sourceComponent: DetailFrame { focus: true }
            }
        }

        // The notices take a strip of their own at the bottom: the view above gives up the room, so a
        // notice never covers what the player reads.
        NotificationHost {
            id: notices
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: count > 0 ? 10 : 0
        }
    }

    // Where the keys go when nothing of the page holds them: the detail view while a record is
    // selected, else the search field.
    function restoreFocus() {
        if (DetailController.open && detail.item) detail.item.forceActiveFocus()
        else if (PlannerController.open && planner.item) planner.item.focusField()
        else if (AnswerPresenter.open && answerDetail.item) answerDetail.item.forceActiveFocus()
        else palette.focusSearch()
    }
    // A closing dialog, menu or popup hands the focus to the window's root, where no key is handled;
    // it goes back where it belongs at once, so that the next key, even one already on its way, lands
    // there.
    Connections {
        target: page.Window.window
        function onActiveFocusItemChanged() {
            const window = page.Window.window
            if (window && (window.activeFocusItem === window.contentItem || window.activeFocusItem === page))
                page.restoreFocus()
        }
    }

    // Back from an answer's detail view, the search field takes the keys again.
    Connections {
        target: AnswerPresenter
        function onOpenChanged() { if (!AnswerPresenter.open) palette.focusSearch() }
    }
    // Back from the planner likewise.
    Connections {
        target: PlannerController
        function onOpenChanged() { if (!PlannerController.open) palette.focusSearch() }
    }

    ConfettiOverlay {
        anchors.fill: parent
        z: 20
    }

    Component.onCompleted: palette.focusSearch()
}
