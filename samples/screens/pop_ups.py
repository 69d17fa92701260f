"""The texts of the app's pop-ups, and the pictures of the parental gate."""

from samples.catalog import Catalog
from samples.kit.games import PRAISE
from samples.kit.languages import Text
from samples.kit.palette import BLUE, WHITE
from samples.kit.promo import promo_film
from samples.kit.records import video
from samples.kit.widgets import label, pill
from samples.tables.messages import NO_INTERNET, OK, PRIVACY_POLICY, TERMS_OF_SERVICE

TERMS = Text(
    (
        "These are sample terms.\n\nMoonpebble is for children to use with a parent or guardian. The account belongs to"
        " the adult who made it.\n\nThe stories, games and stickers are for your family's own use.\n\nYou may stop"
        " using the app at any time."
    ),
    (
        "Estes termos são um exemplo.\n\nO Moonpebble é para crianças usarem com um responsável. A conta pertence ao"
        " adulto que a criou.\n\nAs histórias, os jogos e as figurinhas são para uso da sua família.\n\nVocê pode"
        " deixar de usar o aplicativo quando quiser."
    ),
    (
        "אלה תנאים לדוגמה.\n\nהאפליקציה מיועדת לילדים בליווי הורה.\nהחשבון שייך למבוגר שפתח אותו.\n\nהסיפורים, המשחקים "
        "והמדבקות נועדו לשימוש המשפחה.\n\nאפשר להפסיק את השימוש בכל עת."
    ),
)

PRIVACY = Text(
    (
        "This is a sample policy.\n\nWe keep your e-mail address, your child's name, age, gender and favorite stories,"
        " and the stars and stickers won.\n\nWords spoken in the wheel game are sent to a speech service to be"
        " scored.\n\nWe record how the app is used and share that with analytics and attribution services."
    ),
    (
        "Esta política é um exemplo.\n\nGuardamos o seu e-mail, o nome, a idade, o gênero e as histórias favoritas da"
        " criança, e as estrelas e figurinhas ganhas.\n\nAs palavras ditas no jogo da roleta são enviadas a um serviço"
        " de voz para avaliação.\n\nRegistramos o uso do aplicativo e o compartilhamos com serviços de análise e"
        " atribuição."
    ),
    (
        "זוהי מדיניות לדוגמה.\n\nאנו שומרים את כתובת הדואר שלכם, את פרטי הילד\nואת הכוכבים והמדבקות שנצברו.\n\nמילים"
        " שנאמרות במשחק הגלגל נשלחות לשירות דיבור.\n\nנתוני השימוש נשלחים לשירותי ניתוח ושיוך."
    ),
)


def _gate(question: Text, answers: list[int], right: int) -> dict:
    """Picture N of the gate is the digit N."""
    return {
        "txtMessage": Text(*(f"{only}\n{asked}" for only, asked in zip(GROWN_UPS_ONLY, _each(question)))),
        "txtError": Text(*(f"{again}\n{asked}" for again, asked in zip(NOT_QUITE, _each(question)))),
        "answers": answers,
        "correctAnswer": right,
    }


def _each(text: Text) -> tuple:
    return text.english, text.portuguese, text.hebrew


GROWN_UPS_ONLY = ("Grown-ups only:", "Só para adultos:", "למבוגרים בלבד:")
NOT_QUITE = ("Not quite.", "Ainda não.", "לא בדיוק.")
# The server varies the question from one start to the next. The right answer is always the second picture.
GATES = (
    _gate(
        Text("What is twelve minus five?", "Quanto é doze menos cinco?", "כמה הם שתים עשרה פחות חמש?"), [3, 7, 5, 9], 7
    ),
    _gate(Text("What is three plus five?", "Quanto é três mais cinco?", "כמה הם שלוש ועוד חמש?"), [6, 8, 4, 9], 8),
    _gate(Text("What is ten minus six?", "Quanto é dez menos seis?", "כמה הם עשר פחות שש?"), [2, 4, 7, 6], 4),
)

CONSENT = {
    "enable": True,
    "txtTitle": Text("Your privacy", "Sua privacidade", "הפרטיות שלכם"),
    "txtDescription": Text(
        "We save your child's progress and learn how the app is used. A parent needs to agree first.",
        "Guardamos o progresso da criança e analisamos o uso do aplicativo. Um responsável precisa concordar.",
        "אנו שומרים את ההתקדמות ואת נתוני השימוש.\nנדרשת הסכמה של הורה.",
    ),
    "txtCheckBox": Text("I accept the", "Aceito a", "אני מאשר את"),
    "txtPrivacyPolicy": PRIVACY_POLICY,
    "txtAnd": Text("and the", "e os", "ואת"),
    "txtTermsOfService": TERMS_OF_SERVICE,
    "txtNotice": Text("Please tick the box to go on.", "Marque a caixa para continuar.", "סמנו את התיבה כדי להמשיך."),
    "txtAccept": Text("Accept", "Aceitar", "אישור"),
}

FORCE_UPDATE = {
    "description": Text(
        "A new version is ready. Please update the app to keep playing.",
        "Há uma nova versão. Atualize o aplicativo para continuar.",
        "יש גרסה חדשה. עדכנו כדי להמשיך לשחק.",
    ),
    "btnText": Text("Update", "Atualizar", "עדכון"),
}


def publish(out: Catalog):
    for version, gate in enumerate(GATES, 1):
        out.configuration("popups" if version == 1 else f"popups.{version}", _popups(gate))
    for digit in range(10):
        out.art(f"gate/{digit}", pill(256, 256, BLUE, label(str(digit), 0, 0, 160, WHITE)))


def _popups(gate: dict) -> dict:
    return {
        "summary": {"titles_by_stars": [{"stars": stars, "titles": titles} for stars, titles in enumerate(PRAISE)]},
        "termsOfService": {"title": TERMS_OF_SERVICE, "description": TERMS},
        "privacyPolicy": {"title": PRIVACY_POLICY, "description": PRIVACY},
        "youGotSticker": {"txtTitle": Text("You got a sticker!", "Você ganhou uma figurinha!", "קיבלתם מדבקה!")},
        "noInternetConnection": {"txtMessage": NO_INTERNET, "txtOk": OK},
        "areYouGrownUp": gate,
        "gdpr": CONSENT,
        "promoVideo": {"url": video("promo", promo_film())["high"]},
        "forceUpdate": FORCE_UPDATE,
    }
