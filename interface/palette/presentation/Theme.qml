pragma Singleton
import QtQuick
import Qorvid.Palette

// What each color of the views is for, named from the program's colors (Colors), and the shared
// sizes: one place for each.
QtObject {
    function alpha(color, opacity) {
        const c = Qt.color(color)
        return Qt.rgba(c.r, c.g, c.b, opacity)
    }

    // The panel
    readonly property color panelFill: Colors.slate900
    readonly property color panelBorder: alpha(Colors.slate700, 0.5)
    readonly property real panelRadius: 16
    readonly property color text: Colors.slate200
    readonly property color textBright: Colors.slate100
    readonly property color textWhite: Colors.white
    readonly property color textMuted: Colors.slate400
    readonly property color textFaint: Colors.slate500
    readonly property color placeholder: Colors.slate500
    readonly property color divider: alpha(Colors.slate700, 0.5)
    readonly property color footerBand: Colors.slate925

    // List entries
    readonly property real entryRadius: 8
    readonly property color entryHighlightFill: alpha(Colors.slate700, 0.8)
    readonly property color entryHighlightRing: Colors.slate600
    readonly property color entryHoverFill: Colors.slate800
    readonly property color heading: Colors.slate300
    readonly property color pillFill: Colors.slate800

    // Tabs
    readonly property color tabText: Colors.slate400
    readonly property color tabHoverText: Colors.slate200
    readonly property color tabHoverBorder: alpha(Colors.slate600, 0.6)

    // Key caps and buttons
    readonly property color keyCapFill: Colors.slate800
    readonly property color keyCapBorder: Colors.slate700
    readonly property color keyCapText: Colors.slate400
    readonly property color buttonHoverFill: Colors.slate800

    // Scroll bars
    readonly property color scrollThumb: alpha(Colors.white, 0.3)
    readonly property color scrollThumbHover: alpha(Colors.white, 0.5)

    // Glyph tones of the actions menu
    function tone(name) {
        switch (name) {
        case "favorite": return Colors.yellow400
        case "blue": return Colors.blue400
        case "purple": return Colors.purple400
        case "red": return Colors.red400
        default: return Colors.slate400
        }
    }

    // Floating panels (actions menu, dialogs, tooltips)
    readonly property color floatingFill: alpha(Colors.slate900, 0.92)
    readonly property color floatingBorder: Colors.slate700
    readonly property color menuHighlightFill: alpha(Colors.blue500, 0.15)
    readonly property color menuHighlightBar: Colors.blue500
    readonly property color backdrop: alpha(Colors.black, 0.5)
    readonly property color shadow: alpha(Colors.black, 0.5)
    readonly property color fieldFill: Colors.slate800
    readonly property color fieldBorder: Colors.slate700
    readonly property color fieldFocusBorder: Colors.blue500
    readonly property color textSelection: alpha(Colors.blue500, 0.45)
    readonly property color primaryFill: Colors.blue500
    readonly property color primaryText: Colors.white

    // Notifications, in the rich-color style
    function toastFill(kind) {
        switch (kind) {
        case "success": return Colors.successFill
        case "error": return Colors.errorFill
        default: return Colors.noticeFill
        }
    }
    function toastBorder(kind) {
        switch (kind) {
        case "success": return Colors.successBorder
        case "error": return Colors.errorBorder
        default: return Colors.slate700
        }
    }
    function toastText(kind) {
        switch (kind) {
        case "success": return Colors.successText
        case "error": return Colors.errorText
        default: return Colors.slate200
        }
    }

    // Tooltips
    readonly property int tooltipDelay: 300
    readonly property color tooltipFill: Colors.slate800
    readonly property color tooltipBorder: Colors.slate700

    // Type
    readonly property int textSmall: 12
    readonly property int textBody: 14
    readonly property int textSearch: 18

    // The settings view: slate cards, a blue refresh and a red reset
    readonly property color settingsCardFill: alpha(Colors.slate800, 0.5)
    readonly property color settingsCardBorder: Colors.slate700
    readonly property color settingsUpdateTint: Colors.blue400
    readonly property color settingsResetTint: Colors.red400

    // Detail views (colors that depend on the record come from C++)
    readonly property color detailHeading: Colors.slate400
    readonly property color detailPanelHeading: Colors.slate300
    readonly property color detailText: Colors.slate300
    readonly property color detailValue: Colors.slate100
    readonly property color detailChipFill: Colors.slate700
    readonly property color detailBoxFill: alpha(Colors.slate800, 0.4)
    readonly property color detailFaintBoxFill: alpha(Colors.slate800, 0.2)
    readonly property color detailFaintBorder: alpha(Colors.white, 0.08)
    readonly property color typeRoleText: Colors.cyan300
    readonly property color typeRoleFill: alpha(Colors.black, 0.5)
    readonly property color typeRoleBorder: alpha(Colors.cyan500, 0.3)
    readonly property color manaTrack: alpha(Colors.slate700, 0.4)
    readonly property color manaFill: Colors.blue500
    readonly property color unlockHeading: Colors.cyan400
    readonly property color championItemFrame: alpha(Colors.blue500, 0.4)
    readonly property color championItemFrameHover: Colors.blue400
    readonly property color augmentItemFrame: alpha(Colors.purple500, 0.4)
    readonly property color augmentItemFrameHover: Colors.purple400
    readonly property color augmentTraitFill: alpha(Colors.slate800, 0.5)
    readonly property color augmentTraitBorder: Colors.slate700
    readonly property color carryText: Colors.blue400
    readonly property color carryFill: alpha(Colors.blue600, 0.2)
    readonly property color carryBorder: alpha(Colors.blue500, 0.3)
    readonly property color tableHeadLine: Colors.slate700
    readonly property color tableRowLine: Colors.slate800
    readonly property color tipFill: alpha(Colors.blue500, 0.1)
    readonly property color tipBorder: alpha(Colors.blue500, 0.2)
    readonly property color tipText: Colors.blue200
    readonly property color lootGold: Colors.amber400
    readonly property color lootShards: Colors.purple400
    readonly property color lootBand: alpha(Colors.slate700, 0.3)
    readonly property color titleShadow: alpha(Colors.black, 0.6)
    readonly property color splashShadeMiddle: alpha(Colors.black, 0.4)
    readonly property color splashShadeBottom: alpha(Colors.black, 0.9)
    readonly property color costBadgeFill: alpha(Colors.black, 0.6)
    readonly property color manaText: alpha(Colors.black, 0.8)
    readonly property color traitChipFill: alpha(Colors.black, 0.6)
    readonly property color traitChipHoverFill: alpha(Colors.black, 0.4)
    readonly property color traitChipBorder: alpha(Colors.white, 0.15)
    readonly property color traitChipHoverBorder: alpha(Colors.white, 0.35)
    readonly property color copyButtonBorder: alpha(Colors.white, 0.15)
    readonly property color copyButtonHoverBorder: alpha(Colors.white, 0.3)

    // The home view: the first-use checklist, its celebration, the welcome line and the category rows
    readonly property color checklistFillFrom: alpha(Colors.indigo500, 0.1)
    readonly property color checklistFillTo: alpha(Colors.purple500, 0.1)
    readonly property color checklistBorder: alpha(Colors.indigo500, 0.2)
    readonly property color checklistBadgeFill: alpha(Colors.indigo500, 0.2)
    readonly property color checklistBadgeText: Colors.indigo300
    readonly property color checklistTrack: alpha(Colors.slate800, 0.5)
    readonly property color checklistBarFrom: Colors.indigo500
    readonly property color checklistBarTo: Colors.purple500
    readonly property color checklistDoneFill: alpha(Colors.green500, 0.1)
    readonly property color checklistDoneBorder: alpha(Colors.green500, 0.2)
    readonly property color checklistDoneText: Colors.green300
    readonly property color checklistDoneGlyph: Colors.green400
    readonly property color checklistTickBorder: Colors.green500
    readonly property color checklistTickFill: alpha(Colors.green500, 0.2)
    readonly property color checklistDoneLabel: Colors.slate300
    readonly property color checklistBoxBorder: Colors.slate600
    readonly property color checklistBoxHoverBorder: Colors.indigo400
    readonly property color checklistBoxHoverFill: alpha(Colors.indigo400, 0.1)
    readonly property color celebrationFillFrom: alpha(Colors.green500, 0.2)
    readonly property color celebrationFillTo: alpha(Colors.emerald500, 0.2)
    readonly property color celebrationBorder: alpha(Colors.green500, 0.3)
    readonly property color celebrationCircle: alpha(Colors.green500, 0.2)
    readonly property color celebrationGlyph: Colors.green400
    readonly property color celebrationTitle: Colors.green300
    readonly property color categoryHoverShade: alpha(Colors.slate700, 0.6)

    // The loading card
    readonly property color frostedFill: alpha(Colors.slate900Classic, 0.8)
    readonly property color frostedBorder: alpha(Colors.slate700Classic, 0.5)
    readonly property color spinnerTrack: Colors.slate700Classic
    readonly property color spinnerArc: Colors.blue300
}
