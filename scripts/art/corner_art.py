"""The parents' corner: the small grown-up button on Home (muted, square, a padlock: nothing a
child is drawn to), the corner's tall panel, on/off switches, the language choices, the wide
"start again" button and the sheet that asks once more."""

from svgkit import WHITE, LILAC, TEAL, CORAL, PEACH, SKY, Doc, circle, ellipse, rect, stroke, alpha, light, dark, mix
import gate_art
import ui

SW = 5
SLATE = mix(LILAC, "#8E86A8", 0.6)


def grownup_button():
    """Smaller than any button a child uses, in quiet slate, a padlock on it."""
    doc = Doc(90, 90)
    doc.add(rect(6, 9, 78, 76, dark(SLATE, 0.25), 18, stroke(SW)))
    doc.add(rect(6, 5, 78, 74, doc.lit(SLATE, 45, 42, 38, lift=0.25, drop=0.1), 18, stroke(SW)))
    gate_art.padlock(doc, 45, 44, 0.5, body=light(SLATE, 0.55))
    return doc


def corner_panel():
    doc = Doc(560, 840)
    ui.panel_shape(doc, 10, 10, 540, 820, SKY)
    return doc


def switch(on):
    """A switch for grown-ups: the knob to the right on a teal track when on, left on grey when off."""
    doc = Doc(128, 72)
    track = TEAL if on else mix(WHITE, SLATE, 0.55)
    doc.add(rect(6, 8, 116, 56, doc.linear([(0, light(track, 0.2)), (100, track)]), 28, stroke(SW)))
    cx = 92 if on else 36
    doc.add(circle(cx, 36, 22, doc.lit(WHITE, cx, 36, 22, lift=0.0, drop=0.1), stroke(SW)))
    doc.add(ellipse(cx - 7, 28, 7, 4, WHITE, alpha(0.8)))
    return doc


def choice(chosen):
    """A language to choose: a white pill, or a sky-blue one with a thicker rim once chosen."""
    doc = Doc(236, 76)
    fill = doc.linear([(0, light(SKY, 0.3)), (100, SKY)]) if chosen else WHITE
    doc.add(rect(6, 6, 224, 64, fill, 32, stroke(SW * (1.6 if chosen else 1))))
    return doc


def wide_button():
    """"Start again": a soft coral pill, quiet enough that it does not invite a child's tap."""
    doc = Doc(380, 88)
    doc.add(rect(6, 10, 368, 72, dark(CORAL, 0.25), 36, stroke(SW)))
    doc.add(rect(6, 6, 368, 70, doc.linear([(0, light(CORAL, 0.55)), (100, light(CORAL, 0.3))]), 35, stroke(SW)))
    return doc


def confirm_panel():
    doc = Doc(520, 400)
    ui.panel_shape(doc, 10, 10, 500, 380, CORAL, doc.linear([(0, WHITE), (100, light(PEACH, 0.6))]))
    return doc


def pictures():
    return {
        "ui/grownup_button.svg": grownup_button(),
        "corner/panel.svg": corner_panel(),
        "corner/switch_on.svg": switch(True),
        "corner/switch_off.svg": switch(False),
        "corner/choice.svg": choice(False),
        "corner/choice_chosen.svg": choice(True),
        "corner/wide_button.svg": wide_button(),
        "corner/confirm_panel.svg": confirm_panel(),
    }
