import QtQuick
import QtQuick.Controls.Basic
import Qt.labs.qmlmodels
import Qorvid.Palette

// The result list: the home view's entries, headings, suggestions, notices, the "System" row and the
// result rows, with one
// highlighted row kept in view. The pointer highlights the row it moves over.
ListView {
    id: list
    objectName: "resultList"
    model: PaletteController.results
    clip: true
    spacing: 2
    leftMargin: 10
    rightMargin: 10
    topMargin: 4
    bottomMargin: 8
    boundsBehavior: Flickable.StopAtBounds
    // The list's own currentIndex follows its rows as they move; the highlight is the palette's.
    readonly property int highlightIndex: PaletteController.results.highlightIndex
    keyNavigationEnabled: false
    reuseItems: true
    cacheBuffer: 0
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Results")
    ScrollBar.vertical: PaletteScrollBar {}

    function showHighlight() {
        // Without rows (the settings view, a notice) and on the first row the list shows its top.
        if (highlightIndex < 0 || PaletteController.results.isFirstRow(highlightIndex)) {
            positionViewAtBeginning()
            return
        }
        // A heading directly above the first row of a group comes into view with it.
        const previous = highlightIndex - 1
        if (previous >= 0 && previous < count) positionViewAtIndex(previous, ListView.Contain)
        positionViewAtIndex(highlightIndex, ListView.Contain)
        // A row takes its height once its content is laid out: the whole of it comes into view then.
        Qt.callLater(keepHighlightWhole)
    }
    function keepHighlightWhole() {
        const row = itemAtIndex(highlightIndex)
        if (!row) return
        const below = row.y + row.height + bottomMargin - (contentY + height)
        if (below > 0) contentY += below
        const above = contentY - row.y
        if (above > 0) contentY -= above
    }
    onHighlightIndexChanged: showHighlight()
    onCountChanged: showHighlight()

    HoverHandler {
        onPointChanged: {
            const p = point.position
            PaletteController.pointerAt(point.scenePosition.x, point.scenePosition.y,
                              list.indexAt(p.x + list.contentX, p.y + list.contentY))
        }
    }

    // The first-use checklist heads the home view. It lives as long as the list and is hidden while
    // anything else is listed, so that coming back home finds it as it was.
    header: Item {
        readonly property bool shown: OnboardingChecklistModel.onScreen
        width: list.width - list.leftMargin - list.rightMargin
        height: shown ? checklist.implicitHeight + list.spacing : 0
        visible: shown
        // The header grows upwards from the first entry: the list shows its top again.
        onHeightChanged: Qt.callLater(list.showHighlight)
        OnboardingChecklist {
            id: checklist
            width: parent.width
        }
    }

    // A result row's view is chosen once, by the row's kind: the list reuses a row that scrolled away or
    // left the results only for a row of the same kind, which then takes the new record's values instead of
    // being rebuilt.
    delegate: DelegateChooser {
        role: "entryType"
        DelegateChoice {
            roleValue: EntryType.Record
            DelegateChooser {
                role: "kind"
                DelegateChoice { roleValue: RowKind.Champion; RecordEntry { ChampionRow {} } }
                DelegateChoice { roleValue: RowKind.Item; RecordEntry { ItemRow {} } }
                DelegateChoice { roleValue: RowKind.Augment; RecordEntry { AugmentRow {} } }
                DelegateChoice { roleValue: RowKind.Trait; RecordEntry { TraitRow {} } }
                DelegateChoice { roleValue: RowKind.Comp; RecordEntry { CompRow {} } }
                DelegateChoice { roleValue: RowKind.GameInfo; RecordEntry { GameInfoRow {} } }
                DelegateChoice { roleValue: RowKind.Resource; RecordEntry { ResourceRow {} } }
            }
        }
        DelegateChoice { roleValue: EntryType.Answer; AnswerEntry {} }
        DelegateChoice { roleValue: EntryType.Heading; OtherEntry { GroupHeading { text: parent.heading } } }
        DelegateChoice { roleValue: EntryType.ScopeSuggestion; OtherEntry { Suggestion {} } }
        DelegateChoice { roleValue: EntryType.SubfilterSuggestion; OtherEntry { Suggestion {} } }
        DelegateChoice {
            roleValue: EntryType.SystemUpdate
            OtherEntry {
                SystemRow {
                    entryIndex: parent.index
                    highlighted: parent.highlighted
                    disabled: parent.disabled
                    title: parent.title
                    detail: parent.subtitle
                }
            }
        }
        DelegateChoice {
            roleValue: EntryType.EmptyNotice
            OtherEntry { EmptyNotice { title: parent.title; detail: parent.subtitle } }
        }
        DelegateChoice { roleValue: EntryType.Welcome; OtherEntry { WelcomeLine { text: parent.title } } }
        DelegateChoice {
            roleValue: EntryType.BrowserRecord
            OtherEntry {
                BrowserRow {
                    entryIndex: parent.index
                    highlighted: parent.highlighted
                    name: parent.title
                    typePill: parent.subtitle
                    glyph: parent.icon
                    imageUrl: parent.imageUrl
                }
            }
        }
        DelegateChoice { roleValue: EntryType.Category; OtherEntry { Category {} } }
        DelegateChoice { roleValue: EntryType.Command; OtherEntry { Category {} } }
        DelegateChoice { roleValue: EntryType.SettingsView; OtherEntry { SettingsPanel {} } }
    }

    // An entry that is neither a result row nor an answer: the entry's roles, which its one view reads
    // through its parent, the list's width and the view's height. The list reuses it only for an entry of
    // the same type; while it waits in the reuse pool it is no part of the list.
    component OtherEntry: Item {
        id: frame
        required property int index
        required property string heading
        required property bool disabled
        required property string title
        required property string subtitle
        required property string icon
        required property string iconColor
        required property string keycap
        required property url imageUrl
        readonly property bool highlighted: index === ListView.view.highlightIndex
        readonly property Item view: children.length > 0 ? children[0] : null

        width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
        height: view ? view.implicitHeight : 0
        ListView.onPooled: visible = false
        ListView.onReused: visible = true

        Binding { target: frame.view; property: "width"; value: frame.width }
    }

    // A result row of any kind: the list entry around it (highlight fill and ring, hover fill, choosing
    // on click or Enter) holds the kind's row, which shows the entry's row value, highlight and hover.
    component RecordEntry: ListEntry {
        id: entry
        required property int index
        required property rowValue row
        readonly property RowContent rowView: content[0]

        width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
        implicitHeight: rowView.implicitHeight
        entryIndex: index
        highlighted: index === ListView.view.highlightIndex
        accessibleName: row.accessibleLabel
        ListView.onPooled: visible = false
        ListView.onReused: visible = true

        // Beside the content, so the kind's row is the only thing inside the entry.
        resources: [
            Binding { target: entry.rowView; property: "width"; value: entry.width },
            Binding { target: entry.rowView; property: "row"; value: entry.row },
            Binding { target: entry.rowView; property: "highlighted"; value: entry.highlighted },
            Binding { target: entry.rowView; property: "hovered"; value: entry.hovered }
        ]
    }

    component Suggestion: SuggestionRow {
        entryIndex: parent.index
        highlighted: parent.highlighted
        title: parent.title
        subtitle: parent.subtitle
        icon: parent.icon
        iconColor: parent.iconColor
        keycap: parent.keycap
    }
    component Category: CategoryRow {
        entryIndex: parent.index
        highlighted: parent.highlighted
        label: parent.title
        subtitle: parent.subtitle
        icon: parent.icon
        iconColor: parent.iconColor
    }
}
