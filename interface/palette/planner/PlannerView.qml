import QtQuick
import QtQuick.Controls.Basic
import Qorvid.Palette

// The team planner over the palette: a title row, the field that types champions and items with what it
// offers, the board, the live traits beside it and the code under it. Every action has a key; the mouse
// adds a match, selects a unit, removes a unit (right button) or an item (click on it).
FocusScope {
    id: view
    objectName: "plannerView"

    function focusField() { field.forceActiveFocus() }
    // Types a character that was pressed while the focus was elsewhere in the planner.
    function typeCharacter(character) {
        field.forceActiveFocus()
        field.insert(field.cursorPosition, character)
        PlannerController.setQuery(field.text)
    }

    Connections {
        target: PlannerController
        function onQueryChanged() { if (field.text !== PlannerController.query) field.text = PlannerController.query }
        function onHideRequested() { PaletteController.hideWindow() }
    }

    Item {
        id: titleRow
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 44

        MouseArea {
            anchors.fill: parent
            onPressed: titleRow.Window.window.startSystemMove()
            Accessible.ignored: true
        }
        Icon {
            id: titleIcon
            name: "LayoutGrid"
            size: 18
            color: NamedColors.pink400
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "plannerTitle"
            anchors.left: titleIcon.right
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: PlannerController.title
            color: Theme.textBright
            font.pixelSize: Theme.textBody + 2
            font.weight: Font.DemiBold
            textFormat: Text.PlainText
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            text: PlannerController.countText
            color: Theme.textMuted
            font.pixelSize: Theme.textSmall
            textFormat: Text.PlainText
        }
    }

    TextField {
        id: field
        objectName: "plannerField"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: titleRow.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        height: 40
        focus: true
        color: Theme.textBright
        selectionColor: Theme.textSelection
        selectedTextColor: Theme.textWhite
        font.pixelSize: Theme.textBody + 2
        placeholderText: qsTr("Type a champion, then its items or an emblem")
        placeholderTextColor: Theme.placeholder
        background: Rectangle {
            radius: Theme.entryRadius
            color: Theme.fieldFill
            border.width: 1
            border.color: field.activeFocus ? Theme.fieldFocusBorder : Theme.fieldBorder
        }
        Accessible.name: qsTr("Add to the board")
        onTextEdited: PlannerController.setQuery(text)
        Keys.onPressed: (event) => {
            event.accepted = PlannerController.handleKey(event.key, event.modifiers, event.nativeScanCode)
        }
    }

    // What the field offers; Enter takes the highlighted one, Tab moves the highlight.
    Row {
        id: matchRow
        objectName: "plannerMatches"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: field.bottom
        anchors.margins: 16
        anchors.topMargin: 8
        height: 32
        spacing: 6

        Repeater {
            model: PlannerController.matches
            delegate: Rectangle {
                id: match
                objectName: "plannerMatch"
                required property int index
                required property string name
                required property bool champion
                required property color costColor
                required property var item
                required property bool highlighted
                height: 32
                width: matchLabel.implicitWidth + (match.champion ? 22 : 44)
                radius: 6
                color: match.highlighted ? Theme.menuHighlightFill : Theme.pillFill
                border.width: 1
                border.color: match.highlighted ? Theme.menuHighlightBar : Theme.fieldBorder
                ItemIcon {
                    visible: !match.champion
                    item: match.item
                    size: "sm"
                    width: 24
                    height: 24
                    anchors.left: parent.left
                    anchors.leftMargin: 5
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    id: matchLabel
                    anchors.right: parent.right
                    anchors.rightMargin: 11
                    anchors.verticalCenter: parent.verticalCenter
                    text: match.name
                    color: match.champion ? match.costColor : Theme.text
                    font.pixelSize: Theme.textSmall + 1
                    textFormat: Text.PlainText
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: PlannerController.chooseMatch(match.index)
                }
            }
        }
    }

    // The board, seven units a row.
    Rectangle {
        id: board
        anchors.left: parent.left
        anchors.top: matchRow.bottom
        anchors.topMargin: 10
        anchors.leftMargin: 16
        width: 7 * 72 + 6 * 6 + 20
        anchors.bottom: codeBox.top
        anchors.bottomMargin: 10
        radius: Theme.entryRadius
        color: Theme.detailBoxFill
        border.width: 1
        border.color: Theme.detailFaintBorder

        Text {
            anchors.centerIn: parent
            visible: PlannerController.units.count === 0
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Type a name and press Enter. 1, 2, 3 set stars; arrows select; Delete removes; Backspace in an empty field removes the last unit.")
            color: Theme.textFaint
            font.pixelSize: Theme.textSmall + 1
        }

        Grid {
            objectName: "plannerBoard"
            anchors.fill: parent
            anchors.margins: 10
            columns: 7
            spacing: 6
            Repeater {
                model: PlannerController.units
                delegate: PlannerUnitTile {}
            }
        }
    }

    // The traits the board activates, then those one champion short.
    Flickable {
        id: traitPanel
        objectName: "plannerTraits"
        anchors.left: board.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.top: board.top
        anchors.bottom: board.bottom
        clip: true
        contentHeight: traitColumn.implicitHeight
        Column {
            id: traitColumn
            width: parent.width
            spacing: 4
            Text {
                text: qsTr("Traits")
                color: Theme.detailPanelHeading
                font.pixelSize: Theme.textSmall
                font.weight: Font.DemiBold
            }
            Repeater {
                model: PlannerController.traits
                delegate: PlannerTraitRow { width: traitColumn.width }
            }
            Text {
                visible: PlannerController.oneMore.count > 0
                topPadding: 8
                text: qsTr("One more for")
                color: Theme.detailPanelHeading
                font.pixelSize: Theme.textSmall
                font.weight: Font.DemiBold
            }
            Repeater {
                model: PlannerController.oneMore
                delegate: PlannerTraitRow { width: traitColumn.width; active: false }
            }
        }
    }

    // The code, what it leaves out, and the keys.
    Rectangle {
        id: codeBox
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        height: 64
        radius: Theme.entryRadius
        color: Theme.detailFaintBoxFill
        border.width: 1
        border.color: Theme.detailFaintBorder

        Column {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.right: keysRow.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Text {
                objectName: "plannerCode"
                width: parent.width
                elide: Text.ElideRight
                text: PlannerController.code.length > 0 ? PlannerController.code : qsTr("No code yet: the board is empty")
                color: PlannerController.code.length > 0 ? Theme.textBright : Theme.textFaint
                font.family: "monospace"
                font.pixelSize: Theme.textSmall + 1
                textFormat: Text.PlainText
            }
            Text {
                objectName: "plannerNotInCode"
                width: parent.width
                elide: Text.ElideRight
                visible: text.length > 0
                text: PlannerController.notInCode
                color: NamedColors.amber400
                font.pixelSize: Theme.textSmall
                textFormat: Text.PlainText
            }
        }
        Row {
            id: keysRow
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            KeyCap { text: PlannerController.modifierKey }
            KeyCap { text: "⇧" }
            KeyCap { text: "C" }
            Text { text: qsTr("copy"); color: Theme.textFaint; font.pixelSize: Theme.textSmall; anchors.verticalCenter: parent.verticalCenter; rightPadding: 8 }
            KeyCap { text: PlannerController.modifierKey }
            KeyCap { text: "S" }
            Text { text: qsTr("save"); color: Theme.textFaint; font.pixelSize: Theme.textSmall; anchors.verticalCenter: parent.verticalCenter; rightPadding: 8 }
            KeyCap { text: "ESC" }
            Text { text: qsTr("back"); color: Theme.textFaint; font.pixelSize: Theme.textSmall; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
