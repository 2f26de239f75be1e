pragma Singleton
import QtQuick
import Qorvid.Palette

// What each color of the views is for, named from the program's colors (NamedColors), and the shared
// sizes: one place for each.
QtObject {
    function alpha(color, opacity) {
        const c = Qt.color(color)
        return Qt.rgba(c.r, c.g, c.b, opacity)
    }

    // The panel
    readonly property color panelFill: NamedColors.slate900
    readonly property color panelBorder: alpha(NamedColors.slate700, 0.5)
    readonly property real panelRadius: 16
    readonly property color text: NamedColors.slate200
    readonly property color textBright: NamedColors.slate100
    readonly property color textWhite: NamedColors.white
    readonly property color textMuted: NamedColors.slate400
    readonly property color textFaint: NamedColors.slate500
    readonly property color placeholder: NamedColors.slate500
    readonly property color divider: alpha(NamedColors.slate700, 0.5)
    readonly property color footerBand: NamedColors.slate925

    // List entries
    readonly property real entryRadius: 8
    readonly property color entryHighlightFill: alpha(NamedColors.slate700, 0.8)
    readonly property color entryHighlightRing: NamedColors.slate600
    readonly property color entryHoverFill: NamedColors.slate800
    readonly property color heading: NamedColors.slate300
    readonly property color pillFill: NamedColors.slate800

    // Tabs
    readonly property color tabText: NamedColors.slate400
    readonly property color tabHoverText: NamedColors.slate200
    readonly property color tabHoverBorder: alpha(NamedColors.slate600, 0.6)

    // Key caps and buttons
    readonly property color keyCapFill: NamedColors.slate800
    readonly property color keyCapBorder: NamedColors.slate700
    readonly property color keyCapText: NamedColors.slate400
    readonly property color buttonHoverFill: NamedColors.slate800

    // Scroll bars
    readonly property color scrollThumb: alpha(NamedColors.white, 0.3)
    readonly property color scrollThumbHover: alpha(NamedColors.white, 0.5)

    // Glyph tones of the actions menu
    function tone(name) {
        switch (name) {
        case "favorite": return NamedColors.yellow400
        case "blue": return NamedColors.blue400
        case "purple": return NamedColors.purple400
        case "red": return NamedColors.red400
        default: return NamedColors.slate400
        }
    }

    // Floating panels (actions menu, dialogs, tooltips)
    readonly property color floatingFill: alpha(NamedColors.slate900, 0.92)
    readonly property color floatingBorder: NamedColors.slate700
    readonly property color menuHighlightFill: alpha(NamedColors.blue500, 0.15)
    readonly property color menuHighlightBar: NamedColors.blue500
    readonly property color backdrop: alpha(NamedColors.black, 0.5)
    readonly property color shadow: alpha(NamedColors.black, 0.5)
    readonly property color fieldFill: NamedColors.slate800
    readonly property color fieldBorder: NamedColors.slate700
    readonly property color fieldFocusBorder: NamedColors.blue500
    readonly property color textSelection: alpha(NamedColors.blue500, 0.45)
    readonly property color primaryFill: NamedColors.blue500
    readonly property color primaryText: NamedColors.white

    // Notifications, in the rich-color style
    function toastFill(kind) {
        switch (kind) {
        case "success": return NamedColors.successFill
        case "error": return NamedColors.errorFill
        default: return NamedColors.noticeFill
        }
    }
    function toastBorder(kind) {
        switch (kind) {
        case "success": return NamedColors.successBorder
        case "error": return NamedColors.errorBorder
        default: return NamedColors.slate700
        }
    }
    function toastText(kind) {
        switch (kind) {
        case "success": return NamedColors.successText
        case "error": return NamedColors.errorText
        default: return NamedColors.slate200
        }
    }

    // Tooltips
    readonly property int tooltipDelay: 300
    readonly property color tooltipFill: NamedColors.slate800
    readonly property color tooltipBorder: NamedColors.slate700

    // Type
    readonly property int textSmall: 12
    readonly property int textBody: 14
    readonly property int textSearch: 18
    // Figures of one width, for numbers that line up in a table's columns (registered by the host)
    readonly property string tabularFiguresFamily: "Inter Tabular"
    // The width of a name under a tile of a detail body: the longest one-word names ("Bloodthirster") fit
    // on a line, longer names wrap between words.
    readonly property int tileNameWidth: 84

    // The settings view: slate cards, a blue refresh and a red reset
    readonly property color settingsCardFill: alpha(NamedColors.slate800, 0.5)
    readonly property color settingsCardBorder: NamedColors.slate700
    readonly property color settingsUpdateTint: NamedColors.blue400
    readonly property color settingsResetTint: NamedColors.red400

    // Detail views (colors that depend on the record come from C++)
    readonly property color detailHeading: NamedColors.slate400
    readonly property color detailPanelHeading: NamedColors.slate300
    readonly property color detailText: NamedColors.slate300
    readonly property color detailValue: NamedColors.slate100
    readonly property color detailChipFill: NamedColors.slate700
    readonly property color detailBoxFill: alpha(NamedColors.slate800, 0.4)
    readonly property color detailFaintBoxFill: alpha(NamedColors.slate800, 0.2)
    readonly property color detailFaintBorder: alpha(NamedColors.white, 0.08)
    readonly property color typeRoleText: NamedColors.cyan300
    readonly property color typeRoleFill: alpha(NamedColors.black, 0.5)
    readonly property color typeRoleBorder: alpha(NamedColors.cyan500, 0.3)
    readonly property color manaTrack: alpha(NamedColors.slate700, 0.4)
    readonly property color manaFill: NamedColors.blue500
    readonly property color unlockHeading: NamedColors.cyan400
    readonly property color championItemFrame: alpha(NamedColors.blue500, 0.4)
    readonly property color championItemFrameHover: NamedColors.blue400
    readonly property color augmentItemFrame: alpha(NamedColors.purple500, 0.4)
    readonly property color augmentItemFrameHover: NamedColors.purple400
    readonly property color augmentTraitFill: alpha(NamedColors.slate800, 0.5)
    readonly property color augmentTraitBorder: NamedColors.slate700
    readonly property color tableHeadLine: NamedColors.slate700
    readonly property color tableRowLine: NamedColors.slate800
    readonly property color tipFill: alpha(NamedColors.blue500, 0.1)
    readonly property color tipBorder: alpha(NamedColors.blue500, 0.2)
    readonly property color tipText: NamedColors.blue200
    readonly property color lootGold: NamedColors.amber400
    readonly property color lootShards: NamedColors.purple400
    readonly property color lootBand: alpha(NamedColors.slate700, 0.3)
    readonly property color titleShadow: alpha(NamedColors.black, 0.6)
    readonly property color splashShadeMiddle: alpha(NamedColors.black, 0.4)
    readonly property color splashShadeBottom: alpha(NamedColors.black, 0.9)
    readonly property color costBadgeFill: alpha(NamedColors.black, 0.6)
    readonly property color manaText: alpha(NamedColors.black, 0.8)
    readonly property color traitChipFill: alpha(NamedColors.black, 0.6)
    readonly property color traitChipHoverFill: alpha(NamedColors.black, 0.4)
    readonly property color traitChipBorder: alpha(NamedColors.white, 0.15)
    readonly property color traitChipHoverBorder: alpha(NamedColors.white, 0.35)
    readonly property color copyButtonBorder: alpha(NamedColors.white, 0.15)
    readonly property color copyButtonHoverBorder: alpha(NamedColors.white, 0.3)

    // Answers to typed questions: the row's glyph, a question that cannot be answered, the table row read
    readonly property color answerTint: NamedColors.amber400
    readonly property color answerInvalidTint: NamedColors.red400
    readonly property color answerRowFill: alpha(NamedColors.amber400, 0.12)

    // The home view: the first-use checklist, its celebration, the welcome line and the category rows
    readonly property color checklistFillFrom: alpha(NamedColors.indigo500, 0.1)
    readonly property color checklistFillTo: alpha(NamedColors.purple500, 0.1)
    readonly property color checklistBorder: alpha(NamedColors.indigo500, 0.2)
    readonly property color checklistBadgeFill: alpha(NamedColors.indigo500, 0.2)
    readonly property color checklistBadgeText: NamedColors.indigo300
    readonly property color checklistTrack: alpha(NamedColors.slate800, 0.5)
    readonly property color checklistBarFrom: NamedColors.indigo500
    readonly property color checklistBarTo: NamedColors.purple500
    readonly property color checklistDoneFill: alpha(NamedColors.green500, 0.1)
    readonly property color checklistDoneBorder: alpha(NamedColors.green500, 0.2)
    readonly property color checklistDoneText: NamedColors.green300
    readonly property color checklistDoneGlyph: NamedColors.green400
    readonly property color checklistTickBorder: NamedColors.green500
    readonly property color checklistTickFill: alpha(NamedColors.green500, 0.2)
    readonly property color checklistDoneLabel: NamedColors.slate300
    readonly property color checklistBoxBorder: NamedColors.slate600
    readonly property color checklistBoxHoverBorder: NamedColors.indigo400
    readonly property color checklistBoxHoverFill: alpha(NamedColors.indigo400, 0.1)
    readonly property color celebrationFillFrom: alpha(NamedColors.green500, 0.2)
    readonly property color celebrationFillTo: alpha(NamedColors.emerald500, 0.2)
    readonly property color celebrationBorder: alpha(NamedColors.green500, 0.3)
    readonly property color celebrationCircle: alpha(NamedColors.green500, 0.2)
    readonly property color celebrationGlyph: NamedColors.green400
    readonly property color celebrationTitle: NamedColors.green300
    readonly property color categoryHoverShade: alpha(NamedColors.slate700, 0.6)

    // The loading card
    readonly property color frostedFill: alpha(NamedColors.slate900Classic, 0.8)
    readonly property color frostedBorder: alpha(NamedColors.slate700Classic, 0.5)
    readonly property color spinnerTrack: NamedColors.slate700Classic
    readonly property color spinnerArc: NamedColors.blue300
}
