"""The main menu scene: its controller with the shop's riders, the tutorial, the
welcome-back reward, the sounds, and the lit stage the riders stand on in front of the
menu camera."""
from scenegen import roster
from scenegen.graphics_quality import graphics_settings
from scenegen.content import obj, comp, call, material, model, sound_entry as sound, LINKS, SETTINGS
from scenegen.widgets import CANVAS
from . import promotion, screens

HORSE_SPOT = [0.9, 0, 0.2]
RIDER_SPOT = [-1.2, 0, -0.4]
MENU = screens.MENU
# Seconds from collecting the welcome-back reward until its last coin has landed.
CASH_LANDED = 2.5


def manager():
    return obj("MainMenueManager", [
        comp("MainMenueManager", gameSettings=SETTINGS, uIManagerMainMenue=CANVAS + "#UIManagerMainMenue",
             loadingController=CANVAS + "/LoadingPanel/Loading#LoadingController",
             tutorialMainMenu=screens.TUTORIAL + "#TutorialMainMenu",
             AllCharactersInfo=[roster.asset(r) for r in roster.RIDERS], LevelsParent=screens.MAP + "/Levels",
             CharactersFacesParent=screens.SHOP + "/Faces", HorsePos="/Stage/HorsePos",
             CharacterPos="/Stage/CharacterPos", **LINKS),
        comp("DebuggerObj")])


def tutorial():
    return obj("Tutorial", [comp("TutorialMainMenu", gameSettings=SETTINGS,
                                 BackButtonCharacterSelection=screens.SHOP + "/BackButton",
                                 BackButtonLevelManager=screens.MAP + "/BackButton")])


def offline_reward():
    panel = CANVAS + "/WelcomeBackPanel"
    return obj("OfflineReward", [comp("OfflineReward", panel=panel, panelMenu=CANVAS + "/MainMenuePanel",
                                      textCash=panel + "/Cash#Text",
                                      cashCollectionControll=CANVAS + "/CashFly#CashCollectionControll",
                                      delay=1.6),
                                 # The menu's counter shows the store's new total once the
                                 # last piece has landed (the pieces credit the store).
                                 comp("CustomActions", DelayTime=CASH_LANDED, OnCustomEvent=[call(MENU, "AddCash", 0)])])


def audio_manager():
    return obj("AudioManager", [comp("AudioManager", sounds=[
        sound("Button", volume=0.8), sound("GameComplete", duck=0.75), sound("Music", 0.5, True, "MenuMusic.ogg"),
        sound("PanelPop", 0.6), sound("CoinLand", 0.8)])])


def stage():
    """A round golden stage under a warm key light and a cool rim light; the horse
    turned three-quarters to the camera, its rider beside it. The riders stand on the
    floor's collider."""
    return obj("Stage", children=[
        obj("Floor", [comp("MeshRenderer", mesh=model("coin"), material=material("painted"))],
            position=[0, -0.17, 0], rotation=[90, 0, 0], scale=[8, 8, 6]),
        obj("Ground", [comp("BoxCollider", center=[0, -0.25, 0], size=[8, 0.5, 8])]),
        obj("HorsePos", position=HORSE_SPOT, rotation=[0, -125, 0]),
        obj("CharacterPos", position=RIDER_SPOT, rotation=[0, 160, 0]),
    ])


def scene():
    return {"objects": [
        # The audio manager first: the menu starts its music as it is created.
        audio_manager(), manager(), tutorial(), offline_reward(),
        obj("Main Camera", [comp("Camera", fieldOfView=45, nearClipPlane=0.3, farClipPlane=300)], tag="MainCamera",
            position=[0, 1.9, -6.2], rotation=[9, 0, 0]),
        obj("Sun", [comp("Light", color=[1, 0.93, 0.8, 1], intensity=1.2, shadows=True)], rotation=[40, -35, 0]),
        obj("RimLight", [comp("Light", color=[0.6, 0.7, 1, 1], intensity=0.5)], rotation=[20, 150, 0]),
        obj("Lighting", [comp("SceneLighting", skybox=material("sky"), sun="/Sun", ambientIntensity=1.1)]),
        stage(),
        screens.canvas(),
        graphics_settings(),
        promotion.controllers(),
    ]}


def character_asset(index, rider):
    speed, jump, stamina = rider.features
    person, horse = roster.shop_models(rider)
    return {"type": "Character", "fields": {
        "CharacterName": rider.name, "ID": index, "CharacterPrefab": horse, "PlayerPrefab": person,
        "CharacterPrice": rider.price, "CharacterFace": roster.face(rider), "Feature1": speed, "Feature2": jump,
        "Feature3": stamina}}
