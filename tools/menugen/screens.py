"""The main menu's screens on its 1920x1080 canvas: the home screen, the character shop
over the lit stage, the level map, the overlays (settings, rate us, not enough cash,
welcome back, loading) and the cash counter with the prompt banner. Every control sends
its command to the menu's controller (MENU)."""
from scenegen import hud, roster
from scenegen.content import obj, comp, call, LEVEL_TABLE
from scenegen.widgets import (CANVAS, WHITE, ORANGE, GREEN, BLUE, PURPLE, PINK, PANEL_INSET, GOLD_TEXT, rect,
                              stretch, skin, picture, label, button, hand_gesture, panel)
from .loading import loader
from .promotion import home_pictures

MENU = "/MainMenueManager"
TUTORIAL = "/Tutorial"
REWARD = "/OfflineReward"
SIDE, MARGIN = 60, 30
SHOP = CANVAS + "/CharacterSelectionPanel"
MAP = CANVAS + "/LevelManagerPanel"


def menu_button(path, command, caption, anchor, position, size, color, icon=None, pointed=False, steps=(),
                **pose):
    """A menu button; a `pointed` one carries the tutorial's hand gesture at child 0,
    which using it hides, and `steps` are the tutorial steps it moves on to."""
    b = button(path, command, caption, anchor, position, size, color, icon, target=MENU,
               hint=hand_gesture() if pointed else None, **pose)
    clicks = b["components"][2]["fields"]["onClick"]
    if pointed:
        clicks.append(call(TUTORIAL, "DeActivateHandGestor", path + "/Hand", "TutorialMainMenu"))
    clicks += [call(TUTORIAL, "ActivateStep", step, "TutorialMainMenu") for step in steps]
    return b


def cash_counter():
    return obj("CashCounter", [rect([1, 1], [-SIDE - 160, -MARGIN - 55], [320, 110]),
                               skin(PANEL_INSET, "pill", False)], [
        picture("Coin", "coin", [0, 0.5], (55, 0), (90, 90)),
        label("TotalCash", "0", size=50, bold=True, anchor=[0.5, 0.5], position=(35, 0), box=(210, 96),
              align="MiddleRight"),
        obj("CashTarget", [rect([0, 0.5], [55, 0], [10, 10])])])


def home():
    p = CANVAS + "/MainMenuePanel"
    small = lambda name, command, caption, icon, x, color: menu_button(  # noqa: E731
        p + "/" + name, command, caption, [0, 0], [SIDE + 110 + x, MARGIN + 110], (190, 190), color, icon)
    return obj("MainMenuePanel", [stretch()], [
        label("TitleShadow", "Stardust Riders", size=120, bold=True, anchor=[0.5, 1], position=(5, -187),
              box=(1500, 180), color=[0.1, 0.05, 0.25, 0.5]),
        label("Title", "Stardust Riders", size=120, bold=True, anchor=[0.5, 1], position=(0, -180), box=(1500, 180),
              color=[1, 0.96, 0.86, 1]),
        menu_button(p + "/PlayButton", "Play", "PLAY", [1, 0], [-SIDE - 260, MARGIN + 120], (460, 180), ORANGE,
                    "play"),
        small("SettingsButton", "Settings", "SETTINGS", "settings", 0, BLUE),
        small("RateUsButton", "RateUs", "RATE US", "star", 210, PINK),
        small("MoreGamesButton", "MoreGames", "GAMES", "magic", 420, PURPLE),
        small("PrivacyButton", "PrivacyPolicy", "PRIVACY", "lock", 630, BLUE),
        menu_button(p + "/RewardButton", "RewardCoins100", "+100", [1, 0], [-SIDE - 110, MARGIN + 340],
                    (190, 190), GREEN, "coin"),
        *home_pictures(),
    ])


def feature_bar(name, caption, y):
    path = SHOP + "/Card/" + name
    return obj(name, [rect([0.5, 0.5], [40, y], [300, 34]), skin(PANEL_INSET, "pill", False, 0.4),
                      comp("Slider", minValue=0, maxValue=1, value=0, interactable=False,
                           fillRect=path + "/Fill#RectTransform")], [
        obj("Fill", [comp("RectTransform", anchorMin=[0, 0], anchorMax=[0, 1], pivot=[0, 0.5],
                          anchoredPosition=[0, 0], sizeDelta=[0, 0]), skin(GOLD_TEXT, "pill", False, 0.4)]),
        label("Caption", caption, size=30, bold=True, anchor=[0, 0.5], position=(-110, 0), box=(200, 50),
              align="MiddleRight")])


def shop():
    """The shop leaves the middle of the screen to the stage: the name, price and bars
    on a card at the left, browsing either side of the stage, the face strip along the
    bottom and the buy, select and next buttons at the right."""
    p = SHOP
    card = obj("Card", [rect([0, 0.5], [SIDE + 250, 60], [500, 560]), skin(hud.PANEL, "panel", False, 1.4)], [
        label("Name", "", size=44, bold=True, anchor=[0.5, 0.5], position=(0, 220), box=(460, 80), color=GOLD_TEXT),
        feature_bar("Feature1", "SPEED", 110), feature_bar("Feature2", "JUMP", 40),
        feature_bar("Feature3", "STAMINA", -30),
        obj("PriceBG", [rect([0.5, 0.5], [0, -150], [300, 100]), skin(PANEL_INSET, "pill", False)], [
            picture("Coin", "coin", [0, 0.5], (50, 0), (80, 80))]),
        label("Price", "", size=50, bold=True, anchor=[0.5, 0.5], position=(30, -150), box=(200, 90),
              align="MiddleRight")])
    # Above the prompt banner, which takes the bottom edge's middle.
    faces = obj("Faces", [rect([0.5, 0], [0, hud.BANNER_HEIGHT + 90], [130 * len(roster.RIDERS), 140])], [
        obj("Face%d" % i, [rect([0, 0.5], [65 + 130 * i, 0], [116, 116]),
                           comp("Image", color=WHITE, sprite=roster.face(r), preserveAspect=True, raycastTarget=False)])
        for i, r in enumerate(roster.RIDERS)])
    return obj("CharacterSelectionPanel", [stretch()], [
        card, faces,
        menu_button(p + "/BackButton", "BackFromCharacterSelection", "BACK", [0, 1], [SIDE + 130, -MARGIN - 70],
                    (260, 120), BLUE, "back"),
        menu_button(p + "/PreviousCharacter", "PreviousCharacter", "", [0.5, 0.5], [-345, 60], (130, 130), PURPLE,
                    "back", pointed=True, active=False),
        menu_button(p + "/NextCharacter", "NextCharacter", "", [0.5, 0.5], [420, 60], (130, 130), PURPLE, "next",
                    pointed=True, steps=[7]),
        menu_button(p + "/Buy", "BuyCharacter", "BUY", [1, 0], [-SIDE - 200, MARGIN + 330], (360, 130), ORANGE,
                    "coin", pointed=True, steps=[8]),
        menu_button(p + "/Select", "SelectCharacter", "SELECT", [1, 0], [-SIDE - 200, MARGIN + 180], (360, 130),
                    GREEN, pointed=True, steps=[9]),
        menu_button(p + "/NextOfSelection", "NextOfCharacterSelection", "RIDE", [1, 0], [-SIDE - 200, MARGIN + 30],
                    (360, 130), ORANGE, "next", pointed=True, steps=[10]),
    ], active=False)


def level_map():
    """One button per row of the level table on a winding trail; each shows its number
    (child 0), its lock (child 1) and the tutorial's hand (child 2)."""
    p = MAP + "/Levels"
    buttons = []
    for i in range(len(LEVEL_TABLE)):
        x, y = -600 + 1200 * i / max(1, len(LEVEL_TABLE) - 1), (-60 if i % 2 else 80)
        buttons.append(button(p + "/Level%d" % i, None, "LEVEL %d" % (i + 1), [0.5, 0.5], [round(x), y], (260, 220),
                              GREEN, "star", target=MENU,
                              children=[picture("Lock", "icon_lock", [0.5, 0.5], (85, 65), (80, 80), [1, 0.85, 0.4, 1]),
                                        hand_gesture()]))
    return obj("LevelManagerPanel", [stretch(), comp("Image", color=[0.13, 0.1, 0.34, 0.88], raycastTarget=True)], [
        label("Title", "CHOOSE YOUR QUEST", size=72, bold=True, anchor=[0.5, 1], position=(0, -MARGIN - 80),
              box=(1200, 120), color=GOLD_TEXT),
        obj("Levels", [rect([0.5, 0.5], [0, -40], [1600, 500])], buttons),
        menu_button(MAP + "/BackButton", "BackFromLevelManager", "BACK", [0, 1], [SIDE + 130, -MARGIN - 70],
                    (260, 120), BLUE, "back"),
    ], active=False)


def not_enough():
    p = CANVAS + "/NotEnoughPanel"
    return panel("NotEnoughPanel", [
        label("Title", "NOT ENOUGH CASH", size=64, bold=True, anchor=[0.5, 0.5], position=(0, 170), box=(900, 110),
              color=GOLD_TEXT),
        picture("Coin", "coin", [0.5, 0.5], (0, 20), (150, 150)),
        label("Hint", "Finish quests to earn more coins!", size=40, anchor=[0.5, 0.5], position=(0, -90),
              box=(800, 70)),
        menu_button(p + "/CloseButton", "BackFromNotEnoughPanel", "OK", [0.5, 0.5], [0, -200], (300, 110), GREEN,
                    "close")], box=(960, 600))


def welcome_back():
    """The welcome-back panel: the reward for time away and its collect button; the
    cash-fly group flies from the reward to the cash counter above the panel."""
    p = CANVAS + "/WelcomeBackPanel"
    collect = button(p + "/CollectButton", None, "COLLECT", [0.5, 0.5], [0, -180], (400, 130), GREEN, "coin",
                     target=MENU)
    collect["components"][2]["fields"]["onClick"] += [call(REWARD, "CollectOfflineReward"),
                                                      call(REWARD, "InvokeCustomEvent", component="CustomActions")]
    return panel("WelcomeBackPanel", [
        label("Title", "WELCOME BACK!", size=72, bold=True, anchor=[0.5, 0.5], position=(0, 200), box=(900, 120),
              color=GOLD_TEXT),
        label("Hint", "Your riders found coins while you were away", size=38, anchor=[0.5, 0.5], position=(0, 110),
              box=(900, 70)),
        picture("Coin", "coin", [0.5, 0.5], (-120, 0), (110, 110)),
        label("Cash", "0", size=84, bold=True, anchor=[0.5, 0.5], position=(70, 0), box=(260, 120),
              align="MiddleLeft", color=GOLD_TEXT),
        collect,
    ], box=(1000, 620), active=True)


def cash_fly():
    group = hud.cash_group(CANVAS + "/CashFly", CANVAS + "/WelcomeBackPanel/Cash",
                           CANVAS + "/CashCounter/CashTarget")
    group["name"] = "CashFly"
    return group


def loading_panel():
    return panel("LoadingPanel", [
        label("Title", "GET READY TO RIDE!", size=64, bold=True, anchor=[0.5, 0.5], position=(0, 120),
              box=(1000, 110), color=GOLD_TEXT),
        loader(CANVAS + "/LoadingPanel/Loading", (0, -60), IsSceneLoader=False)], box=(1200, 520))


def canvas():
    c = CANVAS
    shop_path = SHOP
    ui = comp("UIManagerMainMenue", MainMenuePanel=c + "/MainMenuePanel", SettingsPanel=c + "/SettingsPanel",
              CharacterSelectionPanel=shop_path, LevelManagerPanel=MAP, NotEnoughPanel=c + "/NotEnoughPanel",
              RateUsPanel=c + "/RateUsPanel", LoadingPanel=c + "/LoadingPanel",
              Feature1=shop_path + "/Card/Feature1#Slider", Feature2=shop_path + "/Card/Feature2#Slider",
              Feature3=shop_path + "/Card/Feature3#Slider", CharacterPriceBG=shop_path + "/Card/PriceBG",
              CharacterPriceText=shop_path + "/Card/Price#Text", CharacterNameText=shop_path + "/Card/Name#Text",
              CharacterSelectionBottomFaces=shop_path + "/Faces", BuyCharacterButton=shop_path + "/Buy",
              NextCharacterSelectionButton=shop_path + "/NextOfSelection",
              NextCharacterButton=shop_path + "/NextCharacter",
              PreviousCharacterButton=shop_path + "/PreviousCharacter", SelectButton=shop_path + "/Select",
              music=c + "/SettingsPanel/MusicRow/MusicToggle#Toggle",
              sound=c + "/SettingsPanel/SoundRow/SoundToggle#Toggle",
              vibration=c + "/SettingsPanel/VibrationRow/VibrationToggle#Toggle",
              PromptMessage=c + "/PromptMessage", TotalCashText=c + "/CashCounter/TotalCash#Text")
    return obj("Canvas", [comp("Canvas", referenceResolution=[1920, 1080], matchWidthOrHeight=1), ui], [
        home(), shop(), level_map(), cash_counter(), hud.settings_panel(MENU), hud.rate_panel(MENU), not_enough(),
        welcome_back(), cash_fly(), loading_panel(), hud.prompt_banner()])
