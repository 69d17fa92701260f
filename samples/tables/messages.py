"""Texts that several screens show."""

from samples.kit.languages import Text

OK = Text("OK", "OK", "אישור")
CONTINUE = Text("Continue", "Continuar", "המשך")
OR = Text("or", "ou", "או")
PRIVACY_POLICY = Text("Privacy Policy", "Política de Privacidade", "מדיניות הפרטיות")
TERMS_OF_SERVICE = Text("Terms of Service", "Termos de Uso", "תנאי השימוש")
NO_INTERNET = Text(
    "Please check that your device is connected to the Internet.",
    "Verifique se o seu aparelho está conectado à Internet.",
    "בדקו שהמכשיר מחובר לאינטרנט.",
)
