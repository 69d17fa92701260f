"""The toolkit with which pictures, sounds and films are described."""
