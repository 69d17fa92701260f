"""The content itself: worlds, stories, words, questions and stickers."""
