"""The settings page with its four sections."""

from samples.catalog import Catalog
from samples.kit import forms
from samples.kit.forms import EMAIL, field, word_button
from samples.kit.languages import IS_RIGHT_TO_LEFT, Text
from samples.kit.palette import BLUE, CREAM, GREEN, ORANGE, PURPLE, WHITE, lighter
from samples.kit.records import HOME_PAGE, SETTINGS_PAGE, button, image
from samples.kit.stock import message_popup, question_popup
from samples.kit.svg import Picture, down, rect
from samples.kit.widgets import round_button
from samples.tables.worlds import PEBBLE_PARK

MY_ACCOUNT = Text("My account", "Minha conta", "החשבון שלי")
SETTINGS = Text("Settings", "Configurações", "הגדרות")
HELP = Text("Help", "Ajuda", "עזרה")
CONTACT = Text("Contact us", "Fale conosco", "צרו קשר")

QUESTIONS = (
    (
        Text("How does my child earn stickers?", "Como meu filho ganha figurinhas?", "איך מרוויחים מדבקות?"),
        Text(
            "Videos and games give stars. The stars fill the juice bar, and a full bar wins a sticker.",
            "Vídeos e jogos dão estrelas. As estrelas enchem a barra de suco, e a barra cheia vale uma figurinha.",
            "סרטונים ומשחקים נותנים כוכבים. הכוכבים ממלאים את המד, ומד מלא מזכה במדבקה.",
        ),
    ),
    (
        Text(
            "Why does the wheel need the microphone?", "Por que a roleta usa o microfone?", "למה הגלגל צריך מיקרופון?"
        ),
        Text(
            "Your child says each word aloud, and the recording is scored. Nothing is recorded at any other time.",
            "A criança diz cada palavra em voz alta, e a gravação recebe uma nota. Nada é gravado fora disso.",
            "הילד אומר כל מילה בקול, וההקלטה מקבלת ציון. שום דבר אחר לא מוקלט.",
        ),
    ),
    (
        Text("Can we play without the Internet?", "Dá para jogar sem Internet?", "אפשר לשחק בלי אינטרנט?"),
        Text(
            "No. The stories and games need a connection.",
            "Não. As histórias e os jogos precisam de conexão.",
            "לא. הסיפורים והמשחקים צריכים חיבור.",
        ),
    ),
    (
        Text("Can we use a second device?", "Podemos usar outro aparelho?", "אפשר להשתמש במכשיר נוסף?"),
        Text(
            "Yes. Log in with the same account, and the stars and stickers will be there.",
            "Sim. Entre com a mesma conta e as estrelas e figurinhas estarão lá.",
            "כן. היכנסו עם אותו חשבון, והכוכבים והמדבקות יחכו שם.",
        ),
    ),
    (
        Text("How do I change the language?", "Como mudo o idioma?", "איך מחליפים שפה?"),
        Text(
            "Open the menu and choose Settings.",
            "Abra o menu e escolha Configurações.",
            "פתחו את התפריט ובחרו בהגדרות.",
        ),
    ),
)


def publish(out: Catalog):
    out.art("buttons/log_out", round_button("logout-rounded", ORANGE))
    menu = Picture(
        860, 1440, rect(0, 0, 860, 1440, down(lighter(BLUE, 0.35), WHITE, CREAM, CREAM, "#ffedc4")), opaque=True
    )
    out.page(
        SETTINGS_PAGE,
        801,
        isRTL=IS_RIGHT_TO_LEFT,
        background=PEBBLE_PARK.background(),
        menuBackground=image("settings_menu", menu),
        btnClose=button("Menu", image("button_menu", round_button("menu-rounded", PURPLE))),
        btnParentsZone=_entry(
            "ParentsZone", Text("Parents' zone", "Área dos pais", "אזור ההורים"), forms.PARENTS_ZONE_PAGE
        ),
        btnHome=_entry("Home", Text("Back to the stories", "Voltar às histórias", "חזרה לסיפורים"), HOME_PAGE),
        sounds=forms.sounds(),
        myAccount=_my_account(),
        settings=_settings(),
        help={
            "buttonText": HELP,
            "title": HELP,
            "arrows": {"open": forms.arrow("up"), "close": forms.arrow("down")},
            "accordion": [{"question": question, "answer": answer} for question, answer in QUESTIONS],
        },
        termsAndConditions={
            "buttonText": Text("Terms of use", "Termos de uso", "תנאי שימוש"),
            "externalLinks": forms.TERMS_LINKS,
            "btnTermsAndConditions": {"ID": "Terms", "targetPageID": ""},
        },
        contactUs=_contact(),
        genericErrorPopup=forms.ERROR_POPUP,
        contactUsConfirmationPopup=message_popup(
            Text("Thank you! We will answer soon.", "Obrigado! Responderemos em breve.", "תודה! נענה בקרוב.")
        ),
        logOutPopup=question_popup(Text("Do you want to log out?", "Quer sair da conta?", "לצאת מהחשבון?")),
        tablesButtons=[],
    )


def _entry(button_id: str, words: Text, target: str) -> dict:
    return {"ID": button_id, "targetPageID": target, "description": words}


def _verbatim(english: str, portuguese: str, hebrew: str) -> Text:
    """For a text that the app shows unchanged: its Hebrew is stored in the order in which it is drawn."""
    return Text(english, portuguese, hebrew[::-1])


def _my_account() -> dict:
    return {
        "myAccountIAP": {
            "buttonText": MY_ACCOUNT,
            "title": MY_ACCOUNT,
            "subtitle": EMAIL,
            "subtitle4": Text(
                "With an account, stars and stickers follow you to every device.",
                "Com uma conta, estrelas e figurinhas aparecem em todo aparelho.",
                "עם חשבון, הכוכבים והמדבקות מופיעים בכל מכשיר.",
            ),
            "btnLogOut": word_button("LogOut", Text("Log out", "Sair", "יציאה"), ORANGE),
        },
        "myAccountGuest": {"btnLogInRegular": word_button("LogIn", forms.LOG_IN, GREEN, forms.LOG_IN_PAGE)},
    }


def _settings() -> dict:
    return {
        "buttonText": SETTINGS,
        "title": SETTINGS,
        "subtitle": Text("Language", "Idioma", "שפה"),
        "subtitle2": Text("Version and user id", "Versão e id do usuário", "גרסה ומזהה משתמש"),
        "dropDown": forms.drop_down(1160),
        "areYouSureYouWantToChangePopup": question_popup(
            Text("Do you want to change the language?", "Quer mudar o idioma?", "להחליף את השפה?")
        ),
        "thisMightTakeAFewMomentsPopup": question_popup(
            Text("This may take a few moments.", "Isso pode levar alguns instantes.", "זה עשוי לקחת כמה רגעים.")
        ),
    }


def _contact() -> dict:
    return {
        "buttonText": CONTACT,
        "textSectionTitle": CONTACT,
        "textUserID": "ID: ",
        "inputField": field(675),
        "inputFieldError": field(675, wrong=True),
        "inputFieldName": Text("Your name", "Seu nome", "השם שלכם"),
        "inputFieldEmail": EMAIL,
        "textSubject": Text("Subject", "Assunto", "נושא"),
        "textMessage": Text("Your message", "Sua mensagem", "ההודעה שלכם"),
        "dropDown": forms.drop_down(1040),
        "subjectsList": [
            _verbatim("A question", "Uma pergunta", "שאלה"),
            _verbatim("Something does not work", "Algo não funciona", "משהו לא עובד"),
            _verbatim("An idea", "Uma ideia", "רעיון"),
        ],
        "inputFieldMessage": field(1380, 350),
        "inputFieldMessageError": field(1380, 350, wrong=True),
        "btnEnterEnabled": word_button("Send", forms.SEND, GREEN),
        "hintName": _verbatim("Please tell us your name", "Diga seu nome", "כתבו את שמכם"),
        "hintEmail": _verbatim("Please check the address", "Confira o endereço", "בדקו את הכתובת"),
        "hintMessage": _verbatim("Please write a message", "Escreva uma mensagem", "כתבו הודעה"),
    }
