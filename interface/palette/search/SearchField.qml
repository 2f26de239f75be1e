import QtQuick
import QtQuick.Controls.Basic
import Qorvid.Palette

// The magnifier, the search field with its animated, pulsing placeholder, and at most one badge. The row's
// own background moves the frameless window.
Item {
    id: row
    implicitHeight: 56

    function focusField() { field.forceActiveFocus() }
    // Types a character that was pressed while the focus was elsewhere.
    function typeCharacter(character) {
        field.forceActiveFocus()
        field.insert(field.cursorPosition, character)
        PaletteController.query = field.composed()
    }

    MouseArea {
        anchors.fill: parent
        onPressed: row.Window.window.startSystemMove()
        Accessible.ignored: true
    }

    Icon {
        id: magnifier
        name: "Search"
        size: 20
        color: Theme.textFaint
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
    }

    TextField {
        id: field
        objectName: "searchField"
        anchors.left: magnifier.right
        anchors.leftMargin: 12
        anchors.right: badge.visible ? badge.left : parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        // The query is the text with the input method's preedit (a Korean syllable being composed, say)
        // where it is shown, so the results follow each keystroke before it is committed. The field takes
        // the query back only when it changed elsewhere; a binding would write the preedit into the text.
        function composed() {
            return preeditText.length === 0 ? text : text.slice(0, cursorPosition) + preeditText + text.slice(cursorPosition)
        }
        Component.onCompleted: text = PaletteController.query
        onTextEdited: PaletteController.query = composed()
        onPreeditTextChanged: PaletteController.query = composed()
        Connections {
            target: PaletteController
            function onQueryChanged() {
                if (PaletteController.query !== field.composed()) field.text = PaletteController.query
            }
        }
        color: Theme.textBright
        selectionColor: Theme.textSelection
        selectedTextColor: Theme.textWhite
        font.pixelSize: Theme.textSearch
        leftPadding: 0
        rightPadding: 0
        background: Item {}
        focus: true
        Accessible.name: qsTr("Search")
        Accessible.description: placeholderText.text

        Keys.onPressed: (event) => {
            event.accepted = GameLanguage.handleKey(event.key, event.modifiers)
                || PaletteController.handleKey(event.key, event.modifiers, event.nativeScanCode)
        }

        Text {
            id: placeholderText
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            text: PaletteController.placeholder
            textFormat: Text.PlainText
            color: Theme.placeholder
            font: field.font
            elide: Text.ElideRight
            visible: field.text.length === 0 && field.preeditText.length === 0
            Accessible.ignored: true

            // Shown in a visible window: only then do the typing steps and the pulse run.
            readonly property bool showing: visible && row.Window.window !== null && row.Window.window.visible
            onShowingChanged: PaletteController.placeholderShown(showing)
            Component.onCompleted: if (showing) PaletteController.placeholderShown(true)
            Component.onDestruction: if (showing) PaletteController.placeholderShown(false)

            // Pulses from full to half opacity and back every 3 s (easing in and out), a step with each
            // typed or deleted character rather than every frame: while the phrase is held complete the
            // pulse rests and nothing is redrawn.
            onTextChanged: {
                const elapsed = Date.now() % 3000
                const half = elapsed < 1500 ? elapsed / 1500 : (3000 - elapsed) / 1500
                const eased = half < 0.5 ? 2 * half * half : 1 - Math.pow(-2 * half + 2, 2) / 2
                opacity = 1 - 0.5 * eased
            }
        }
    }

    Rectangle {
        id: badge
        objectName: "searchBadge"
        readonly property searchBadgeValue value: PaletteController.badge
        visible: value.chip.shown
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: badgeContent.implicitWidth + 16
        implicitHeight: 28
        radius: 6
        color: visible ? value.chip.fill : "transparent"
        Accessible.role: Accessible.StaticText
        Accessible.name: visible ? value.chip.text + ", " + value.keycap : ""

        Row {
            id: badgeContent
            anchors.centerIn: parent
            spacing: 8
            Text {
                objectName: "searchBadgeText"
                text: badge.visible ? badge.value.chip.text : ""
                textFormat: Text.PlainText
                color: badge.visible ? badge.value.chip.textColor : "transparent"
                font.pixelSize: 13
                font.weight: Font.Medium
                anchors.verticalCenter: parent.verticalCenter
            }
            KeyCap {
                objectName: "searchBadgeKeyCap"
                text: badge.visible ? badge.value.keycap : ""
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
