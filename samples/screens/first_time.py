"""The texts of the first-time flow, and its pictures."""

from samples.catalog import Catalog
from samples.kit.languages import LANGUAGE_CODE, Text
from samples.kit.palette import BLUE, GREY, ORANGE, PURPLE, RED, WHITE, lighter
from samples.kit.posters import badge
from samples.kit.stock import stock_picture
from samples.kit.svg import Picture, circle, clipped, radial, rect, shadowed
from samples.kit.symbols import emoji
from samples.kit.widgets import sticker_picture
from samples.tables.messages import CONTINUE, OR, PRIVACY_POLICY
from samples.tables.worlds import WORLDS

WRONG_CODE = Text("That code isn't right.", "O código não está certo.", "הקוד אינו נכון.")
NO_ACCOUNT = Text("No account has this e-mail.", "Não há conta com este e-mail.", "אין חשבון עם הכתובת הזו.")

SCREENS = {
    "welcomePage": {
        "txtWelcome": Text("Welcome!", "Boas-vindas!", "ברוכים הבאים!"),
        "txtLearnEn": Text(
            "Learn English with stories and games",
            "Aprenda inglês com histórias e jogos",
            "לומדים אנגלית עם סיפורים ומשחקים",
        ),
        "txtNewUser": Text("I'm new here", "Sou novo aqui", "אני חדש כאן"),
        "txtAccessAccount": Text("Already have an account?", "Já tem uma conta?", "כבר יש לכם חשבון?"),
        "txtLink": Text("Log in", "Entrar", "כניסה"),
    },
    "enterAgePage": {
        "minAge": 2,
        "defaultAge": 5,
        "maxAge": 12,
        "txtAge": Text("How old is your child?", "Qual é a idade da criança?", "מה גיל הילד או הילדה?"),
        "txtInOrder": Text(
            "Tell us a little about who is playing", "Conte um pouco sobre quem vai brincar", "ספרו לנו קצת מי משחק"
        ),
        "txtContinue": CONTINUE,
        "txtPrivacyPolicy": PRIVACY_POLICY,
    },
    "genderNamePage": {
        "txtPleaseChoose": Text("Who is playing?", "Quem vai brincar?", "מי משחק?"),
        "txtKidsName": Text("Child's name", "Nome da criança", "שם הילד או הילדה"),
        "txtErrorInput": Text("Please check the name.", "Confira o nome.", "בדקו את השם."),
        "txtContinue": CONTINUE,
    },
    "moviesPage": {
        "txtTitle": Text("Pick your favorites", "Escolha os seus favoritos", "בחרו את האהובים עליכם"),
        "txtDescription": Text("Tap as many as you like", "Toque em quantos quiser", "אפשר לבחור כמה שרוצים"),
        "txtButton": CONTINUE,
    },
    "enterYourEmailPage": {
        "txtPleaseSignUp": Text(
            "Sign up to keep your stars", "Cadastre-se para guardar as estrelas", "הירשמו כדי לשמור את הכוכבים"
        ),
        "txtYourEmail": Text("Parent's e-mail", "E-mail do responsável", "כתובת דואר של הורה"),
        "txtVerifyEmail": CONTINUE,
        "txtOr": OR,
        "txtSkip": Text("Skip", "Pular", "דילוג"),
    },
    "loginPage": {
        "txtAllreadyHaveAccount": Text("Log in to your account", "Entre na sua conta", "היכנסו לחשבון שלכם"),
        "txtOr": OR,
    },
    "verificationCodePage": {
        "txtVerificationSentTo": Text("We sent a code to", "Enviamos um código para", "שלחנו קוד אל"),
        "txtVerificationCodeSent": Text("We sent a new code to", "Enviamos um novo código para", "שלחנו קוד חדש אל"),
        "txtEnterSixDigit": Text("Enter the six digits", "Digite os seis números", "הקלידו את שש הספרות"),
        "txtVerify": Text("Verify", "Verificar", "אימות"),
        "txtWrongVerificationCode": WRONG_CODE,
        "txtDidntRecive": Text("Didn't get it?", "Não recebeu?", "לא קיבלתם?"),
        "txtCheckSpamOr": Text("Check your spam folder, or", "Veja a caixa de spam ou", "בדקו בדואר הזבל, או"),
        "txtResendCode": Text("send it again", "envie de novo", "שלחו שוב"),
    },
}

ERRORS = {
    "noExistEmail": NO_ACCOUNT,
    "userAlreadyRegistred": Text(
        "This e-mail already has an account.", "Este e-mail já tem uma conta.", "לכתובת הזו כבר יש חשבון."
    ),
    "unknownErrorForStatusCodeNeedRelaunch": Text(
        "Something went wrong. Please try again.", "Algo deu errado. Tente de novo.", "משהו השתבש. נסו שוב."
    ),
    "verificationNotCorrectLimit": Text(
        "Too many wrong codes. Please ask for a new one.",
        "Muitos códigos errados. Peça um novo.",
        "יותר מדי קודים שגויים. בקשו קוד חדש.",
    ),
    "facebookError": Text(
        "We couldn't log you in that way.", "Não foi possível entrar assim.", "לא הצלחנו לחבר אתכם בדרך זו."
    ),
    "verificationCodeNotCorrect": WRONG_CODE,
    "verificationCodeExpired": Text("That code has expired.", "O código expirou.", "פג תוקף הקוד."),
    "emailValidationError": Text(
        "Please check the e-mail address.", "Confira o endereço de e-mail.", "בדקו את כתובת הדואר."
    ),
}

STICKERS = {"cake": "birthday-cake", "teddy": "teddy-bear", "popcorn": "popcorn", "letter": "love-letter", "key": "key"}


def field(rim: str, fill: str) -> Picture:
    return Picture(160, 160, rect(0, 0, 160, 160, rim, 54) + rect(9, 9, 142, 142, fill, 45))


def child(name: str, colour: str) -> Picture:
    window = circle(220, 216, 178, radial(lighter(colour, 0.9), lighter(colour, 0.55)))
    ring = shadowed(circle(220, 216, 204, WHITE), 6, 5) + circle(220, 216, 192, colour)
    return Picture(440, 440, ring + window + clipped(emoji(name, 220, 224, 290), window))


def publish(out: Catalog):
    sign_up = Text("Sign up", "Cadastrar", "הרשמה")
    out.configuration(
        "ftue",
        {
            "language": LANGUAGE_CODE,
            "pages": SCREENS,
            "popUps": {"notCorrectEmailPopUp": {"txtSignUp": sign_up, "txtWrongEmail": NO_ACCOUNT}},
            "errorMessages": ERRORS,
            "generalConfig": {"urlPrivacyLink": "https://moonpebble.example/privacy"},
        },
    )
    for world in WORLDS:
        out.art(f"movies/{world.key}", badge(world))
        out.art(f"movies/{world.key}_selected", badge(world).plus(stock_picture("check").at(328, 72, 140)))
    for name, picture in STICKERS.items():
        out.art(f"first_time/{name}", sticker_picture(picture, 320))
    for name, colour in (("girl", PURPLE), ("boy", ORANGE)):
        out.art(f"first_time/{name}", child(name, lighter(GREY)))
        out.art(f"first_time/{name}_selected", child(name, colour).plus(stock_picture("check").at(366, 76, 140)))
    out.art("first_time/field", field(lighter(BLUE), WHITE))
    out.art("first_time/field_warning", field(RED, lighter(RED, 0.93)))
