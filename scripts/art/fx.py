"""Short-lived effect particles: star, sparkle, heart, confetti, in sunny yellow and white."""

from svgkit import (OUTLINE, WHITE, SUNNY, Doc, circle, ellipse, path, stroke, alpha, light, mix,
                    rounded_star, heart_path, sparkle_path, f)

GOLD = mix(SUNNY, "#FFC94A", 0.45)


def star():
    doc = Doc(80, 80)
    d = rounded_star(40, 43, 35, 17)
    doc.add(path(d, doc.radial_us([(0, WHITE), (35, light(SUNNY, 0.2)), (100, GOLD)], 26, 24, 56), stroke(4)))
    doc.add(ellipse(31, 30, 6, 3.5, WHITE, alpha(0.9) + ' transform="rotate(-30 31 30)"'))
    return doc


def sparkle():
    doc = Doc(60, 60)
    doc.add(circle(30, 30, 22, SUNNY, alpha(0.3)))
    doc.add(path(sparkle_path(30, 30, 27, 0.2), doc.radial_us([(0, WHITE), (55, WHITE), (100, SUNNY)], 30, 30, 27),
                 stroke(2.5, mix(OUTLINE, SUNNY, 0.35))))
    doc.add(circle(30, 30, 5, WHITE))
    return doc


def heart():
    doc = Doc(70, 70)
    d = heart_path(35, 37, 30)
    doc.add(path(d, doc.radial_us([(0, WHITE), (30, light(SUNNY, 0.25)), (100, GOLD)], 22, 20, 58), stroke(4)))
    doc.add(ellipse(22, 24, 6, 4, WHITE, alpha(0.95) + ' transform="rotate(-40 22 24)"'))
    return doc


def confetti():
    # white so that a sprite tint gives it any colour; the shade keeps it readable untinted
    doc = Doc(40, 40)
    d = "M 8 14 Q 14 6 20 14 Q 26 22 32 14 L 33 25 Q 27 33 20 25 Q 14 17 8 25 Z"
    doc.add(path(d, doc.linear([(0, WHITE), (100, light(SUNNY, 0.3))], 0, 0, 100, 100), stroke(2.5)))
    return doc


def pictures():
    return {"fx/star.svg": star(), "fx/sparkle.svg": sparkle(), "fx/heart.svg": heart(), "fx/confetti.svg": confetti()}
