"""The cross promotion on the home screen: a banner at the left, between the title and
the small buttons, and an app icon at the right above the reward button. Both stay
hidden until their downloads are complete; their manifests' addresses come from
assets/promotion_settings.json (tools/make_promotion.py)."""
from scenegen.content import obj, comp
from scenegen.widgets import CANVAS, rect

HOME = CANVAS + "/MainMenuePanel"
BANNER = HOME + "/PromoBanner"
ICON = HOME + "/PromoIcon"


def banner():
    return obj("PromoBanner", [rect([0, 0.5], [300, 40], [480, 120]), comp("Image", preserveAspect=True),
                               comp("GifPlayer", playOnEnable=False),
                               comp("Button", targetGraphic=BANNER + "#Image")], active=False)


def icon():
    return obj("PromoIcon", [rect([1, 0], [-170, 600], [190, 190]), comp("Image", preserveAspect=True),
                             comp("Button", targetGraphic=ICON + "#Image")], active=False)


def home_pictures():
    """The pictures, children of the home screen, so they leave with it."""
    return [banner(), icon()]


def controllers():
    """The components that download and rotate them, on a root object of the scene."""
    return obj("CrossPromotion", children=[
        obj("Banner", [comp("CrossPromotionGif", promoImage=BANNER + "#Image", DownloadButton=BANNER + "#Button")]),
        obj("Icon", [comp("CrossPromotionIcon", promoImage=ICON + "#Image")]),
    ])
