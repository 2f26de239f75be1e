import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Qorvid.Palette

// The game language: a settings button naming the player's after the languages glyph (no label beside
// it, so that a long name fits), which opens the languages the game ships, each in its own language,
// over the palette (the settings view scrolls; the list never falls below it). Choosing one closes the
// list; the palette brings its data. The search field keeps the keyboard and hands the list its keys
// (GameLanguage.handleKey); a press outside closes it.
SettingsButton {
    id: setting
    objectName: "settingsGameLanguage"
    label: GameLanguage.currentName
    Accessible.name: qsTr("Game Language: %1").arg(GameLanguage.currentName)
    icon: "Languages"
    tint: Theme.settingsUpdateTint
    onClicked: GameLanguage.openList()
    Component.onDestruction: GameLanguage.closeList()

    Connections {
        target: GameLanguage
        function onListChanged() {
            if (GameLanguage.listOpen) languages.open()
            else languages.close()
        }
    }

    Popup {
        id: languages
        objectName: "gameLanguageList"
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        width: 640
        padding: 12
        modal: false
        focus: false
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        onClosed: GameLanguage.closeList()

        background: Rectangle {
            radius: 12
            color: Theme.panelFill
            border.width: 1
            border.color: Theme.floatingBorder
        }

        contentItem: Grid {
            columns: GameLanguage.columns
            spacing: 4

            Repeater {
                model: GameLanguage.names
                delegate: Rectangle {
                    required property string modelData
                    required property int index
                    readonly property bool current: index === GameLanguage.currentIndex
                    readonly property bool highlighted: index === GameLanguage.highlightIndex
                    objectName: "gameLanguage_" + index
                    width: (languages.availableWidth - (GameLanguage.columns - 1) * 4) / GameLanguage.columns
                    height: 28
                    radius: 6
                    color: Theme.alpha(Theme.settingsUpdateTint, current ? 0.3 : languageHover.hovered || highlighted ? 0.2 : 0.08)
                    border.width: highlighted ? 1 : 0
                    border.color: Theme.settingsUpdateTint
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData

                    Text {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        verticalAlignment: Text.AlignVCenter
                        text: parent.modelData
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: parent.current ? Theme.textBright : Theme.textMuted
                        font.pixelSize: Theme.textSmall
                    }
                    HoverHandler { id: languageHover; cursorShape: Qt.PointingHandCursor }
                    TapHandler {
                        onTapped: {
                            GameLanguage.choose(parent.index)
                            GameLanguage.closeList()
                        }
                    }
                }
            }
        }
    }
}
