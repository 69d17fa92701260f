"""Recipes, their cache and the build that lays them out in the output folder."""
