"""Generates the sample content and the art shipped with the app. See docs/content.md."""
