import QtQuick
import Qorvid.Palette

// The palette in list mode, top to bottom: tabs, search row, filter bar, results, footer; over them the
// actions menu, the rename dialog and the question asked before an action that cannot be undone.
FocusScope {
    id: view
    objectName: "paletteView"

    function focusSearch() { search.focusField() }
    function typeCharacter(character) { search.typeCharacter(character) }

    Connections {
        target: PaletteController
        function onFocusSearchRequested() { if (!PlannerController.open) search.focusField() }
        function onQuestionRequested(question) { confirmQuestion.ask(question) }
    }

    Column {
        anchors.fill: parent
        anchors.topMargin: 12

        TabBar { width: parent.width }
        SearchField {
            id: search
            width: parent.width
            focus: true
        }
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        FilterBar {
            id: filterBar
            width: parent.width
            visible: shown
        }
        ResultList {
            id: results
            width: parent.width
            height: view.height - 12 - y - footer.height
        }
        PaletteFooter {
            id: footer
            width: parent.width
        }
    }

    ActionsMenu {
        id: menu
        anchors.fill: parent
    }
    RenameDialog {}
    ConfirmQuestion { id: confirmQuestion }
}
