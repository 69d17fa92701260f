"""The sign-up, log-in, password and signature pages."""

from samples.catalog import Catalog
from samples.kit import forms
from samples.kit.forms import EMAIL, ERROR_POPUP, LOG_IN, SIGN_UP, field, link, word_button
from samples.kit.languages import Text
from samples.kit.palette import BLUE, GREEN, INK, ORANGE, RED, WHITE, darker, lighter
from samples.kit.records import HOME_PAGE, PREVIOUS_PAGE, SETTINGS_PAGE, image
from samples.kit.stock import message_popup, stock_button
from samples.kit.svg import Picture, circle, rect, stroke
from samples.kit.symbols import emoji, glyph
from samples.kit.widgets import portrait
from samples.tables.worlds import GLIMMERHOLT, HARROWDALE, MARROWIND, PEBBLE_PARK, QUILLMOOR, TAVELUNE

OR = Text("or", "ou", "או")
PASSWORD = Text("Password", "Senha", "סיסמה")
INVALID_EMAIL = Text("Please check the address", "Confira o endereço", "בדקו את הכתובת")
CONTINUE = Text("Continue", "Continuar", "המשך")
WELCOME_BACK = Text("Welcome back!", "Que bom ver você!", "טוב שחזרתם!")
ACCOUNT_READY = Text("Your account is ready!", "Sua conta está pronta!", "החשבון שלכם מוכן!")
PRIVACY = {
    "externalLink": forms.PRIVACY_LINK,
    "btnPrivacy": link("Privacy", Text("Privacy policy", "Política de privacidade", "מדיניות פרטיות")),
}
UNKNOWN_EMAIL = message_popup(
    Text("We know no account with this address.", "Não há conta com este endereço.", "לא מצאנו חשבון עם הכתובת הזאת.")
)
CLOSED_ACCOUNTS = {
    "disabledAlternativeUserPopup": message_popup(
        Text("This account is switched off.", "Esta conta está desativada.", "החשבון הזה מושבת.")
    ),
    "cancelledAlternativeUserPopup": message_popup(
        Text("This account has been cancelled.", "Esta conta foi cancelada.", "החשבון הזה בוטל.")
    ),
}
FOOTER = image("form_footer", Picture(1360, 210, rect(0, 0, 1360, 210, INK, 56, opacity=0.07)))


def publish(out: Catalog):
    def page(page_id: str, template: int, world, **fields):
        common = {"sounds": forms.sounds(), "background": world.background(), "genericErrorPopup": ERROR_POPUP}
        out.page(page_id, template, **common, **fields)

    page(forms.SIGN_UP_PAGE, 509, PEBBLE_PARK, **_sign_up())
    page(forms.LOG_IN_PAGE, 507, GLIMMERHOLT, **_log_in(WELCOME_BACK, HOME_PAGE))
    # Signing up only makes the account: it takes a log-in for the running app to know its user.
    page(forms.FIRST_LOG_IN_PAGE, 507, PEBBLE_PARK, **_log_in(ACCOUNT_READY, forms.AGE_PAGE))
    page(forms.OPERATOR_PAGE, 508, MARROWIND, **_operator())
    page(forms.RESET_PAGE, 510, TAVELUNE, **_reset())
    page(forms.AGE_PAGE, 506, HARROWDALE, **_age())
    page(forms.LEGAL_PAGE, 505, QUILLMOOR, **_legal())


def _social(name: str, colour: str) -> dict:
    return word_button(name, Text(name, name, name), colour, width=700)


def _sign_up() -> dict:
    length = Text("6 to 12 characters", "De 6 a 12 caracteres", "6 עד 12 תווים")
    return {
        "textField": field(1160),
        "texts": [
            Text("Create your account", "Crie sua conta", "יצירת חשבון"),
            Text("Keep every star and sticker safe", "Guarde cada estrela e figurinha", "שמרו כל כוכב וכל מדבקה"),
            EMAIL,
            Text("A parent's address", "O endereço de um responsável", "כתובת של הורה"),
            INVALID_EMAIL,
            PASSWORD,
            length,
            Text("A password has 6 to 12 characters", "A senha tem de 6 a 12 caracteres", "בסיסמה יש 6 עד 12 תווים"),
            Text("Password again", "Repita a senha", "הסיסמה שוב"),
            Text("The passwords differ", "As senhas são diferentes", "הסיסמאות שונות"),
            OR,
        ],
        "btnSignUp": word_button("SignUp", SIGN_UP, GREEN, forms.FIRST_LOG_IN_PAGE),
        "btnSignUpFacebook": _social("Facebook", darker(BLUE, 0.15)),
        "btnSignUpGoogle": _social("Google", RED),
        "emailAlreadyExistsPopup": message_popup(
            Text("This address already has an account.", "Este endereço já tem uma conta.", "לכתובת הזאת כבר יש חשבון.")
        ),
    }


def _log_in(title: Text, next_page: str) -> dict:
    return CLOSED_ACCOUNTS | {
        "backgroundFooter": FOOTER,
        "backgroundDelimiter": image("form_rule", Picture(460, 10, rect(0, 2, 460, 6, INK, 3, opacity=0.18))),
        "textField": field(1160),
        "texts": [
            title,
            Text("Log in to your family's account", "Entre na conta da sua família", "היכנסו לחשבון המשפחה"),
            EMAIL,
            INVALID_EMAIL,
            PASSWORD,
            Text("This is not the right password", "Esta senha não está certa", "הסיסמה שגויה"),
            OR,
        ],
        "btnHome": stock_button("settings", "Settings", SETTINGS_PAGE),
        "btnForgotPassword": link(
            "ForgotPassword", Text("Forgot your password?", "Esqueceu a senha?", "שכחתם את הסיסמה?"), forms.RESET_PAGE
        ),
        "btnLogIn": word_button("LogIn", LOG_IN, GREEN, next_page),
        "btnLogInFacebook": _social("Facebook", darker(BLUE, 0.15)),
        "btnLogInGoogle": _social("Google", RED),
        "emailDoesnotExistPopup": UNKNOWN_EMAIL,
    }


def _operator() -> dict:
    operators = forms.drop_down(1160)
    by_email = Text("Log in by e-mail", "Entrar com e-mail", "כניסה עם אימייל")
    return CLOSED_ACCOUNTS | {
        "backgroundFooter": FOOTER,
        "dropDownArrow": operators["arrow"],
        "textFields": {"dropDown": operators["item"], "large": field(1160), "medium": field(810), "small": field(320)},
        "texts": [
            Text("Log in by phone", "Entre pelo celular", "כניסה בטלפון"),
            Text(
                "Choose your operator and type your number",
                "Escolha a operadora e digite o número",
                "בחרו מפעיל והקלידו מספר",
            ),
            Text("Area", "DDD", "קידומת"),
            Text("Phone number", "Número", "מספר טלפון"),
            Text("A number has 8 to 12 digits", "O número tem de 8 a 12 dígitos", "במספר יש 8 עד 12 ספרות"),
        ],
        "btnHome": stock_button("home", "Home", HOME_PAGE),
        "btnEnterForNotSignedUp": word_button("LogIn", LOG_IN, GREEN, forms.AGE_PAGE),
        "btnEnterForSignedUp": word_button("LogIn", LOG_IN, GREEN, HOME_PAGE),
        "btnLogInRegular": word_button("LogInByEmail", by_email, BLUE, forms.LOG_IN_PAGE, 1000),
        "msisdnNotIdentifiedPopup": message_popup(
            Text(
                "Your operator does not know this number.",
                "A operadora não conhece este número.",
                "המפעיל לא מכיר את המספר.",
            )
        ),
    }


def _reset() -> dict:
    return {
        "textField": field(1160),
        "texts": [
            Text("Forgot your password?", "Esqueceu a senha?", "שכחתם את הסיסמה?"),
            Text("We will mail you a new one", "Enviaremos uma nova por e-mail", "נשלח לכם סיסמה חדשה"),
            EMAIL,
            INVALID_EMAIL,
        ],
        "btnBack": stock_button("back", "Back", PREVIOUS_PAGE),
        "btnHome": stock_button("home", "Home", HOME_PAGE),
        "btnSendNow": word_button("Send", forms.SEND, GREEN),
        "emailHasBeenSentPopup": message_popup(
            Text("A new password is on its way.", "Uma nova senha está a caminho.", "סיסמה חדשה בדרך אליכם."),
            forms.LOG_IN_PAGE,
        ),
        "emailNotFoundPopup": UNKNOWN_EMAIL,
    }


def _age() -> dict:
    ring = circle(64, 64, 56, WHITE, **stroke(lighter(ORANGE, 0.2), 9))
    tick = circle(64, 64, 61, GREEN) + glyph("check-rounded", 64, 64, 92)
    terms = link("Terms", Text("Terms of use", "Termos de uso", "תנאי שימוש"))
    return {
        "characters": [
            image("age_cow", Picture(480, 480, emoji("cow", 240, 240, 460, flip=True))),
            image("age_chick", portrait("baby-chick")),
        ],
        "texts": [
            Text("Who is setting up?", "Quem está configurando?", "מי מגדיר את החשבון?"),
            Text(
                "An adult has to agree before we go on",
                "Um adulto precisa concordar antes",
                "מבוגר צריך לאשר לפני שממשיכים",
            ),
            Text("I am 18 or older", "Tenho 18 anos ou mais", "אני מעל גיל 18"),
            Text("I am under 18", "Tenho menos de 18 anos", "אני מתחת לגיל 18"),
            Text("Please call a grown-up to help you!", "Chame um adulto para ajudar!", "קראו למבוגר שיעזור!"),
            Text("Thank you!", "Obrigado!", "תודה!"),
            Text(
                "By going on you confirm that you are the child's parent or guardian, and that you have read the privacy policy and the terms of use.",
                "Ao continuar, você confirma que é responsável pela criança e que leu a política de privacidade e os termos de uso.",
                "בהמשך אתם מאשרים שאתם ההורים או האפוטרופוסים של הילד, ושקראתם את מדיניות הפרטיות ואת תנאי השימוש.",
            ),
        ],
        "radioButtons": {
            "empty": image("radio_empty", Picture(128, 128, ring)),
            "full": image("radio_full", Picture(128, 128, tick)),
        },
        "btnContinue": word_button("Continue", CONTINUE, GREEN, forms.LEGAL_PAGE),
        "privacy": PRIVACY,
        "termsAndConditions": {"externalLinks": forms.TERMS_LINKS, "btnTermsAndConditions": terms},
    }


def _legal() -> dict:
    return {
        "title": Text("Our promise to you", "Nosso compromisso", "ההבטחה שלנו"),
        "text": Text(
            "Moonpebble shows no advertising and sells nothing to children.\n\nWe keep your address and your child's progress so that stars and stickers follow you to every device.",
            "O Moonpebble não mostra anúncios e não vende nada a crianças.\n\nGuardamos seu endereço e o progresso da criança para que estrelas e figurinhas apareçam em todos os aparelhos.",
            "באפליקציה אין פרסומות ולא מוכרים בה דבר לילדים.\n\nאנחנו שומרים את הכתובת שלכם ואת ההתקדמות של הילד, כדי שהכוכבים והמדבקות יופיעו בכל מכשיר.",
        ),
        "btnClose": stock_button("close", "Close", HOME_PAGE),
        "btnContinue": word_button("Agree", Text("I agree", "Concordo", "אני מאשר"), GREEN, HOME_PAGE),
        "tirvexPrivacy": PRIVACY,
    }
